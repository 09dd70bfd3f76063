// The core's fixed texts for the gardener: messages, titles, dialog captions,
// the file-dialog filters, and the parts of the file messages. Used as they
// stand. The file messages that name a file and its fault are put together
// from these parts in board/season_messages.cpp; the window's own captions and
// menus are in ui/ui_texts.h.
#pragma once

#include <string_view>

namespace unenowa::texts {

using namespace std::string_view_literals;

// Refusals before a command starts.
inline constexpr auto kEnterSeason = "実行年度を入れてください。"sv;
inline constexpr auto kEnterSeasonTitle = "年度確認"sv;
inline constexpr auto kClearVegetable = "障害野菜名を消してください。"sv;
inline constexpr auto kClearVegetableTitle = "チェック前確認"sv;
inline constexpr auto kNoPastForCheck = "過去のデータがそろわないので障害チェックはできません。"sv;
inline constexpr auto kNoPastForCheckTitle = "連作チェック"sv;
inline constexpr auto kNoPastForBeds = "過去のデータがそろわないので障害畝表示はできません。"sv;
inline constexpr auto kNoPastForBedsTitle = "障害畝表示"sv;
inline constexpr auto kChooseVegetable = "野菜を選択してください。"sv;
inline constexpr auto kChooseVegetableTitle = "野菜選択確認"sv;

// Prompts of the past-season sequence: prefix, season name, suffix.
inline constexpr auto kPromptFirst = "「"sv;
inline constexpr auto kPromptNext = "引続き「"sv;
inline constexpr auto kPromptSuffix = "」のデータを読み込んでください。"sv;
inline constexpr auto kPromptCheckTitle = "障害チェック"sv;
inline constexpr auto kPromptBedsTitle = "畝チェック"sv;

// A file of another season than the one asked for, as
// 「平成12年秋播き」のデータです。⏎「平成12年春播き」のデータを選んでください。
inline constexpr auto kWrongSeasonMiddle = "のデータです。\n"sv;
inline constexpr auto kWrongSeasonEnd = "のデータを選んでください。"sv;

// Added to a read error inside a check sequence.
inline constexpr auto kCheckStopped =
    "\n\nそのため、チェックはここで中止しました（それまでの赤字は残っています）。"
    "ファイルを直してから、もう一度チェックのボタンを押してください。"sv;

// Verdicts.
inline constexpr auto kInjuryFound = "連作障害です。当該作付をやり直してください。"sv;
inline constexpr auto kInjuryFoundTitle = "障害メッセージ"sv;
inline constexpr auto kNoInjury = "連作障害はありません。"sv;
inline constexpr auto kResultTitle = "チェック結果"sv;
inline constexpr auto kBedsFound = "赤字のところが障害畝です。"sv;
inline constexpr auto kNoBeds = "障害畝はありません。"sv;

// After a verdict: names the check could not compare, one line each, as
// ・平成13年秋播き 作付窓5「ナス」（一覧の「なす」）
inline constexpr auto kSpellingTitle = "野菜名の確認"sv;
inline constexpr auto kSpellingIntro =
    "次の野菜名は一覧の名前と書き方が違うため、チェックしていません。"sv;
inline constexpr auto kSpellingBullet = "・"sv;
inline constexpr auto kSpellingListNameBefore = "（一覧の"sv;
inline constexpr auto kSpellingListNameAfter = "）"sv;
inline constexpr auto kSpellingMoreBefore = "ほかに"sv;
inline constexpr auto kSpellingMoreAfter = "か所あります。"sv;
inline constexpr auto kSpellingAdvice =
    "画面の作付窓は一覧から選び直してください。過去の作期は「データの読込み」で読み込んで"
    "一覧の名前に直し、保存し直してください。そのあと、もう一度チェックしてください。"sv;

// A red mark's tip: one line per past season that made it, as
// 「平成12年春播き：トマト」.
inline constexpr auto kMarkReasonSeparator = "："sv;

// Confirmations.
inline constexpr auto kAskClear = "画面をクリアーしますか？"sv;
inline constexpr auto kAskClearTitle = "クリアー確認"sv;
inline constexpr auto kAskExit = "終了しますか？"sv;
inline constexpr auto kAskExitTitle = "終了確認"sv;

// File dialogs and their filters, the first in force.
inline constexpr auto kOpenTitle = "テキストファイルを開く"sv;
inline constexpr auto kSaveTitle = "テキストファイルの保存"sv;
inline constexpr auto kFilterTextLabel = "テキストファイル（*.txt,*.ini)"sv;
inline constexpr auto kFilterTextPatterns = "*.txt;*.ini"sv;
inline constexpr auto kFilterHtmlLabel = "HTMLファイル(*.htm)"sv;
inline constexpr auto kFilterHtmlPatterns = "*.htm"sv;
inline constexpr auto kFilterAllLabel = "すべてのファイル(*.*)"sv;
inline constexpr auto kFilterAllPatterns = "*.*"sv;

// Titles of the season-file errors.
inline constexpr auto kReadErrorTitle = "読込みエラー"sv;
inline constexpr auto kSaveErrorTitle = "保存エラー"sv;

// A file, a crop text or a number quoted in a message, and the mark of a text
// cut short there.
inline constexpr auto kQuoteOpen = "「"sv;
inline constexpr auto kQuoteClose = "」"sv;
inline constexpr auto kCutShort = "…"sv;

// Where in a season file a problem lies: the season line, or a planting
// window by its number (作付窓1 is the second line), as in the save messages.
inline constexpr auto kSeasonLinePlace = "1行目の年度"sv;
inline constexpr auto kPlotPlacePrefix = "作付窓"sv;
// Joins a file and the place in it: 「file」の作付窓3.
inline constexpr auto kPlaceIn = "の"sv;

// Season files that cannot be read: the file is named first.
inline constexpr auto kCannotRead = "を読み込めませんでした。\n"sv;
inline constexpr auto kNotSeasonFile = "は作付データのファイルではありません。\n"sv;
inline constexpr auto kNotText =
    "文字だけのファイルではありません（画像など、ほかのプログラムのファイルのようです）。"sv;
inline constexpr auto kTooFewFieldsBefore = "項目が"sv;
inline constexpr auto kTooFewFieldsAfter = "個しかありません（年度と33の作付窓で34個必要です）。"sv;
inline constexpr auto kNotWholeNumberBefore = "最初の項目「"sv;
inline constexpr auto kNotWholeNumberAfter = "」が年度の番号（整数）ではありません。"sv;
inline constexpr auto kSeasonOutOfRangeBefore = "年度の番号 "sv;
inline constexpr auto kSeasonOutOfRangeAfter = " は範囲外です（0～21）。"sv;
inline constexpr auto kBadBytes = "に、Shift_JISとして読めない文字があります。"sv;
inline constexpr auto kUnclosedQuote = "で、引用符（\"）が閉じていません。"sv;
inline constexpr auto kStrayQuote =
    "に、余分な引用符（\"）があります。\n"
    "テキストエディターで引用符を直して保存し直してから、もう一度読み込んでください。"sv;
inline constexpr auto kLineBreakInQuotes =
    "で、引用符（\"）の中で行が変わっています（引用符の閉じていない行があります）。\n"
    "テキストエディターで引用符を直して保存し直してから、もう一度読み込んでください。"sv;

// Season files an editor has changed.
inline constexpr auto kUtf8File =
    "はUTF-8で保存されているため読み込めません。\n"
    "作付データのファイルはShift_JISで保存します。テキストエディターで文字コードを"
    "Shift_JISにして保存し直してから、もう一度読み込んでください。"sv;
inline constexpr auto kMixedLineEndsBefore = "は改行の種類がそろっていません（"sv;
inline constexpr auto kMixedLineEndsAfter =
    "の行末が、それより前の行と違います）。\n"
    "テキストエディターで改行をCR LFにそろえて保存し直してから、もう一度読み込んでください。"sv;

// Boards that cannot be saved: the planting window and its text come first.
inline constexpr auto kQuoteOrLineBreak =
    "には、ファイルに保存できない引用符（\"）か改行が含まれています。\n"sv;
inline constexpr auto kNoCp932Form =
    "には、Shift_JISのファイルに保存できない文字が含まれています。\n"sv;
inline constexpr auto kTooLongBefore = "は長すぎます（作付窓に入るのは"sv;
inline constexpr auto kTooLongAfter = "文字までです）。\n"sv;
inline constexpr auto kReadsAsUtf8 =
    "は、保存するとUTF-8のファイルと見分けがつかなくなり、読み込めなくなります。\n"sv;
inline constexpr auto kShortenInEditor =
    "テキストエディターで短くして保存し直してから、もう一度読み込んでください。"sv;
inline constexpr auto kMendThePlot = "その作付窓を直してから保存してください。"sv;

// Saves that fail: the file is named first.
inline constexpr auto kCannotSave = "に保存できませんでした。\n"sv;
inline constexpr auto kOldFileKept = "\n元のファイルは変更されていません。"sv;

// Why a file cannot be read or saved.
inline constexpr auto kNotRegularFile = "通常のファイルではありません。"sv;
inline constexpr auto kTooLarge = "作付データのファイルにしては大きすぎます。"sv;
inline constexpr auto kReadOnlyFile =
    "ファイルが読み取り専用になっています。\n"
    "ファイルへの書き込みを許可するか、別の名前で保存してください。"sv;
inline constexpr auto kLinkLoop = "リンクをたどりきれません（リンクが循環しています）。"sv;
inline constexpr auto kNotFound = "ファイルまたはフォルダーが見つかりません。"sv;
inline constexpr auto kNoAccess = "アクセスが許可されていません。"sv;
inline constexpr auto kIsFolder = "ファイルではなくフォルダーです。"sv;
inline constexpr auto kNotAFolderOnThePath = "パスの途中にフォルダーでないものがあります。"sv;
inline constexpr auto kDiskFull = "ディスクに空きがありません。"sv;
inline constexpr auto kQuotaReached = "ディスクの使用量の上限に達しました。"sv;
inline constexpr auto kFileSizeLimit = "ファイルの大きさの上限を超えました。"sv;
inline constexpr auto kReadOnlyPlace = "書き込みのできない場所です。"sv;
inline constexpr auto kPathTooLong = "パスが長すぎます。"sv;
inline constexpr auto kDiskError = "ディスクの読み書きでエラーが起きました。"sv;
inline constexpr auto kOtherErrorBefore = "エラー番号 "sv;
inline constexpr auto kOtherErrorAfter = " で失敗しました。"sv;

}  // namespace unenowa::texts
