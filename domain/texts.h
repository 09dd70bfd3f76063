// The core's fixed texts for the gardener: messages, titles, dialog captions,
// the file-dialog filters, and the parts of the file messages. Used as they
// stand. The file messages that name a file and its fault are put together
// from these parts in board/season_messages.cpp; the window's own captions and
// menus are in ui/shared/ui_texts.h.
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
// 選んだファイルには「平成12年春播き」のデータが入っているため、使いませんでした。⏎
// 「平成11年秋播き」のデータを選んでください。
inline constexpr auto kWrongSeasonBefore = "選んだファイルには"sv;
inline constexpr auto kWrongSeasonMiddle = "のデータが入っているため、使いませんでした。\n"sv;
inline constexpr auto kWrongSeasonEnd = "のデータを選んでください。"sv;

// Verdicts.
inline constexpr auto kInjuryFound = "連作障害です。当該作付をやり直してください。"sv;
inline constexpr auto kInjuryFoundTitle = "障害メッセージ"sv;
inline constexpr auto kNoInjury = "連作障害はありません。"sv;
inline constexpr auto kResultTitle = "チェック結果"sv;
inline constexpr auto kBedsFound = "赤字のところが障害畝です。"sv;
inline constexpr auto kNoBeds = "障害畝はありません。"sv;

// After a verdict: names the check could not compare, one line each, the
// plan on the screen marked as such:
// ・平成13年秋播き（画面）　作付窓5「ナス」（一覧では「なす」）
// ・平成12年春播き　作付窓2「じゃがいも」（一覧では「馬鈴薯」）
inline constexpr auto kSpellingTitle = "野菜名の確認"sv;
inline constexpr auto kSpellingIntro =
    "次の野菜名は一覧の名前と書き方や呼び名が違うため、チェックしていません。"sv;
inline constexpr auto kSpellingBullet = "・"sv;
inline constexpr auto kSpellingOnScreen = "（画面）"sv;
inline constexpr auto kSpellingSeasonAfter = "　"sv;
inline constexpr auto kSpellingListNameBefore = "（一覧では"sv;
inline constexpr auto kSpellingListNameAfter = "）"sv;
inline constexpr auto kSpellingMoreBefore = "ほかに"sv;
inline constexpr auto kSpellingMoreAfter = "か所あります。"sv;
// After the first dozen files of a list: ほかに288個のファイルがあります。
inline constexpr auto kMoreFilesBefore = "ほかに"sv;
inline constexpr auto kMoreFilesAfter = "個のファイルがあります。"sv;
// What to do about names that were not compared: for the planting windows on
// the screen when one of them is listed, for the past seasons' files when one
// of those is.
inline constexpr auto kSpellingAdviceScreen = "画面の作付窓は、一覧から選び直してください。"sv;
inline constexpr auto kSpellingAdviceFiles =
    "過去の作期のファイルは、次の順に直してください（「データの読込み」で読み込むと、"
    "画面の作付は読み込んだ作期のものに置き換わります）。\n"
    "1. 「データの保存」を押し、今の計画を、「実行年度」で選んでいる作期の名前のファイル"
    "（例えば「平成13年秋播き.txt」）に保存します。ファイルを選ぶ画面は前に選んだファイル"
    "（過去の作期のファイルのことがよくあります）から始まるので、名前を書き直してください。\n"
    "2. 直す作期を「データの読込み」で読み込み、野菜名を一覧から選び直して、"
    "「データの保存」で同じファイルに保存し直します。\n"
    "3. 保存しておいた今の計画を「データの読込み」で読み込み、もう一度チェックしてください。"sv;

// A clean verdict over texts the check could not all compare: one box, with
// the verdict's title, that leads with how many planting windows went
// unchecked and why, then says the others are clean, then the list and the
// advice above:
// 一覧の名前と書き方や呼び名が違う野菜名が4か所あり、その作付窓はチェックできていません。
// それ以外の作付窓には、連作障害はありません。
inline constexpr auto kUncomparedCountBefore = "一覧の名前と書き方や呼び名が違う野菜名が"sv;
inline constexpr auto kUncomparedCountAfter = "か所あり、その作付窓はチェックできていません。"sv;
inline constexpr auto kNoInjuryElsewhere = "それ以外の作付窓には、連作障害はありません。"sv;
inline constexpr auto kNoBedsElsewhere = "それ以外の作付窓には、障害畝はありません。"sv;

// A red mark's tip: its planting window, then one line per past season that
// made it, as 「平成12年春播き：トマト」.
inline constexpr auto kMarkReasonSeparator = "："sv;

// Confirmations.
inline constexpr auto kAskClear = "画面をクリアーしますか？"sv;
inline constexpr auto kAskClearTitle = "クリアー確認"sv;
inline constexpr auto kAskExit = "終了しますか？"sv;
inline constexpr auto kAskExitTitle = "終了確認"sv;

// Before a load or the end of the program would lose a plan that is not
// saved: what is not saved, what would be lost, what いいえ keeps, then the
// question, as
// 画面の「平成13年秋播き」の作付は、保存されていません。⏎
// 読み込むと、…今の作付はなくなります。⏎「いいえ」を押すと、…⏎読み込みますか？
inline constexpr auto kUnsavedPlanBefore = "画面の"sv;
inline constexpr auto kUnsavedPlanAfter = "の作付は、保存されていません。\n"sv;
inline constexpr auto kUnsavedPlanNoSeason =
    "画面の作付は、保存されていません（「実行年度」は選ばれていません）。\n"sv;
inline constexpr auto kAskLoadTitle = "読込み確認"sv;
inline constexpr auto kAskLoadUnsaved =
    "読み込むと、画面の作付と「実行年度」は読み込んだ作期のものに置き換わり、"
    "今の作付はなくなります。\n"
    "「いいえ」を押すと、何も読み込まず、画面はそのままです"
    "（先に「データの保存」で保存できます）。\n"
    "読み込みますか？"sv;
inline constexpr auto kAskExitUnsaved =
    "終了すると、今の作付はなくなります。\n"
    "「いいえ」を押すと、終了せず、画面はそのままです（先に「データの保存」で保存できます）。\n"
    "終了しますか？"sv;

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

// A file, a crop text or a number quoted in a message, the mark of a text cut
// short there, and the mark that stands for a line break inside a crop text.
inline constexpr auto kQuoteOpen = "「"sv;
inline constexpr auto kQuoteClose = "」"sv;
inline constexpr auto kCutShort = "…"sv;
inline constexpr auto kLineBreakMark = "⏎"sv;

// Where in a season file a problem lies, as an editor shows it and as the
// window does: 「6行目（作付窓5）」, or the first line, which holds the season.
inline constexpr auto kLineAfter = "行目"sv;
inline constexpr auto kPlaceOpen = "（"sv;
inline constexpr auto kPlaceClose = "）"sv;
inline constexpr auto kSeasonLinePlace = "1行目（作期の番号）"sv;
// A planting window in messages, tool tips and the names screen readers use.
inline constexpr auto kPlotPlacePrefix = "作付窓"sv;
// Joins a file and the place in it: 「file」の6行目（作付窓5）.
inline constexpr auto kPlaceIn = "の"sv;

// Season files that cannot be read: the file is named first.
inline constexpr auto kCannotRead = "を読み込めませんでした。\n"sv;
inline constexpr auto kNotSeasonFile = "は作付データファイルではありません。\n"sv;
inline constexpr auto kNotText =
    "文字だけのファイルではありません（画像など、ほかのプログラムのファイルのようです）。"sv;
inline constexpr auto kEmptyFile = "ファイルが空です。"sv;
inline constexpr auto kTooFewLines =
    "ファイルに{lines}行しかありません（1行目の作期の番号と、33の作付窓の野菜名で34行になります）。"sv;
// 1行目が「abc」で、… or, for an empty first line, 1行目が空で、…
inline constexpr auto kNotWholeNumberBefore = "1行目が「"sv;
inline constexpr auto kNotWholeNumberQuoteEnd = "」で"sv;
inline constexpr auto kSeasonLineEmpty = "1行目が空で"sv;
inline constexpr auto kNotWholeNumberAfter = "、作期の番号（0から21までの数）になっていません。"sv;
// A season's name on the first line: its number, and how to mend the line.
inline constexpr auto kSeasonNumberHint =
    "\n「{name}」の作期の番号は「{number}」です。"
    "テキストエディターで1行目を「{number}」に直して保存し直してください。"sv;
inline constexpr auto kSeasonOutOfRange =
    "1行目の作期の番号「{number}」は、0（平成10年春播き）から21（平成20年秋播き）の間にありません。"sv;
inline constexpr auto kBadBytes =
    "に、文字コード「Shift_JIS」として読めない文字があります。\n"
    "テキストエディターでその行を確かめ、文字コードを「Shift_JIS」（エディターによっては"
    "「ANSI」「SJIS」）にして保存し直してください。"sv;
inline constexpr auto kUnclosedQuote =
    "で、野菜名を囲む二重引用符（\"）が閉じていません。\n"
    "テキストエディターで、野菜名の前後に二重引用符を付けて保存し直してください。"sv;
inline constexpr auto kStrayQuote =
    "に、余分な二重引用符（\"）があります。\n"
    "テキストエディターで、二重引用符が野菜名の前後だけになるように直して保存し直してください。"sv;
inline constexpr auto kLineBreakInQuotes =
    "で、野菜名を囲む二重引用符（\"）が閉じないまま、次の行に続いています。\n"
    "テキストエディターで、野菜名の後ろに二重引用符を付けて保存し直してください。"sv;
// A comma between fields: 「file」の2行目（作付窓1）に、…
inline constexpr auto kTwoFieldsOnALine =
    "に、項目を区切るコンマ（,）があります。1行に書けるのは1つだけです。\n"
    "このまま読むと、後ろの作付窓の野菜名がすべて1つずつずれてしまいます。\n"
    "テキストエディターで、1行に1つだけになるように直して保存し直してください"
    "（野菜名の中のコンマは、二重引用符（\"）の内側なら使えます）。"sv;

// A file read whole but for text after the closing quotes of some lines,
// named with the text as
// 「file」を読み込みました。…6行目（作付窓5）の「（桃太郎）」、8行目（作付窓7）の「早生」….
inline constexpr auto kDroppedTextTitle = "読込みの確認"sv;
inline constexpr auto kDroppedTextBefore =
    "を読み込みました。\n"
    "次の行では、野菜名を囲む二重引用符（\"）の後ろにも文字がありましたが、"
    "その文字は読み込んでいません。\n"sv;
inline constexpr auto kDroppedTextSeparator = "、"sv;
inline constexpr auto kDroppedTextAfter =
    "\n\n作付窓には二重引用符の内側の野菜名だけが入っています（読み込まなかった文字を作付窓に"
    "書き足すと、その野菜はチェックされなくなります）。"
    "このファイルに「データの保存」で保存し直すと、読み込まなかった文字はファイルからなくなります。"
    "\n"
    "その文字を残したい場合は、保存する前にテキストエディターでこのファイルを開き、"
    "その文字を別のファイルなどに写しておいてください。"sv;

// Season files an editor has changed.
inline constexpr auto kUtf8File =
    "は、文字コード「UTF-8」で保存されているため読み込めません。\n"
    "作付データファイルの文字コードは「Shift_JIS」です。テキストエディターで文字コードを"
    "「Shift_JIS」（エディターによっては「ANSI」「SJIS」）にして保存し直してください。"sv;
inline constexpr auto kMixedLineEnds =
    "は、改行コードがそろっていません。{place}の行末が、それより前の行と違います。\n"
    "テキストエディターで改行コードを「CRLF（Windows）」にそろえて保存し直してください。"sv;

// Boards that cannot be saved: the crop text comes first, then its planting
// window, as 「な"す」（作付窓17）には….
inline constexpr auto kPlotHoldingBefore = "（"sv;
inline constexpr auto kPlotHoldingAfter = "）"sv;
inline constexpr auto kQuoteOrLineBreak =
    "には、二重引用符（\"）が入っています。作付データファイルでは二重引用符で野菜名を"
    "囲むので、このままでは保存できません。"sv;
inline constexpr auto kNoCp932Form =
    "には、作付データファイルの文字コード「Shift_JIS」で書けない文字（絵文字や一部の記号など）"
    "があります。"sv;
inline constexpr auto kNulCharacter =
    "には、文字ではない記号（コード0の「NUL」）が入っています。このまま保存すると、"
    "文字だけのファイルにならず読み込めなくなります。"sv;
inline constexpr auto kFileTooLargeToRead =
    "の野菜名が長すぎて、作付データファイルが読み込める大きさ（1MB）を超えてしまいます。"sv;
inline constexpr auto kReadsBackOtherwise =
    "は、保存すると読み込んだときに同じ野菜名に戻らない文字の並びになっています。"sv;
inline constexpr auto kReadsAsUtf8 =
    "は、文字の組み合わせがたまたま別の文字コード（UTF-8）の書き方と同じ形になるため、"
    "保存すると、あとで読み込めなくなります。野菜名の書き方を少し変えてください。"sv;

// Before a save replaces a file of another season, or one that is none.
inline constexpr auto kReplaceTitle = "上書き確認"sv;
inline constexpr auto kReplaceOtherSeason =
    "「{path}」には「{held}」のデータが入っています。\n"
    "「{saving}」のデータで置き換えると、「{held}」のデータはなくなります。置き換えますか？"sv;
inline constexpr auto kReplaceNoSeason =
    "「{path}」は、作付データファイルとして読み込めないファイルです。\n"
    "「{saving}」のデータで置き換えると、このファイルの今の中身はなくなります。置き換えますか？"sv;
// A file there of the season saved, and what No does after every question.
inline constexpr auto kAlreadyThere = "は既にあります。\n置き換えますか？"sv;
inline constexpr auto kNoKeepsFile =
    "\n\n「いいえ」を選ぶと、このファイルはそのままで、保存しません。"sv;

// Before a PDF file replaces a file: a season file, one the planting sheet
// was made from, or any other file; and, on the sheet's command line, which
// asks no one, the refusal.
inline constexpr auto kPdfReplaceSeason =
    "「{path}」には「{held}」のデータが入っています。\n"
    "PDFファイルで置き換えると、「{held}」のデータはなくなります。置き換えますか？"sv;
inline constexpr auto kPdfReplaceSource =
    "「{path}」は、作付表を作るときに読み込んだファイルです。\n"
    "PDFファイルで置き換えると、このファイルの今の中身はなくなります。置き換えますか？"sv;
inline constexpr auto kNoKeepsPdf =
    "\n\n「いいえ」を選ぶと、このファイルはそのままで、PDFファイルは作りません。"sv;
inline constexpr auto kPdfRefusedSeason =
    "「{path}」には「{held}」のデータが入っているため、PDFファイルで置き換えませんでした。"sv;
inline constexpr auto kPdfRefusedSource =
    "は作付表を作るときに読み込んだファイルのため、PDFファイルで置き換えませんでした。"sv;
inline constexpr auto kPdfRefusedAfter = "\n--pdf には別のファイル名を指定してください。"sv;

// A save that could not give the file it replaced its group (or, for root,
// its owner) back: said after the file is written.
inline constexpr auto kOwnerLostTitle = "保存の確認"sv;
inline constexpr auto kSavedTo = "に保存しました。\n"sv;
inline constexpr auto kOwnerLost =
    "ただし、このファイルの持ち主とグループを元のままにできなかったため、今は保存した利用者の"
    "ファイルになっています。ほかの利用者もこのファイルに保存するときは、持ち主かグループを"
    "元に戻してください。"sv;

// Saves that fail: the file is named first.
inline constexpr auto kCannotSave = "に保存できませんでした。\n"sv;

// Why a file cannot be read or saved.
inline constexpr auto kNotRegularFile =
    "文字を書いておくふつうのファイルではなく、機器などを表す特別なファイルです。"sv;
inline constexpr auto kTooLarge =
    "作付データファイルはふつう1KBにも満たない小さなファイルですが、"
    "このファイルは1MBを超えています。"
    "別のファイルを選んだのかもしれません。"sv;
inline constexpr auto kReadOnlyFile =
    "ファイルが読み取り専用（書き換えできない設定）になっています。"sv;
inline constexpr auto kLinkLoop =
    "ファイルの代わりに置かれたリンク（ショートカット）が互いを指し合っていて、"
    "ファイルにたどり着けません。"sv;
inline constexpr auto kUnsafeLink =
    "共有のフォルダーに、ほかの利用者が置いたリンク（ショートカット）です。"
    "リンクの先はほかの人のファイルかもしれないため、書き込みませんでした。"sv;
inline constexpr auto kNotFound =
    "ファイルまたはフォルダーが見つかりません（名前が変わったか、消されたか、"
    "USBメモリなどが外されたのかもしれません）。"sv;
inline constexpr auto kNoAccess =
    "このファイルかフォルダーを使う権限がありません（ほかの利用者のものか、"
    "読み書きが禁止されています）。"sv;
inline constexpr auto kIsFolder = "選んだのはファイルではなくフォルダーです。"sv;
inline constexpr auto kChangedMeanwhile =
    "確認している間に、ほかのプログラムがこのファイルを書き換えたり置き換えたりしました。"sv;
inline constexpr auto kNotSupportedHere =
    "保存先のファイルシステム（ネットワークや外付けのディスクなど）が、保存に必要な操作に"
    "対応していません。"sv;
inline constexpr auto kFileBusy = "ファイルがほかのプログラムに使われています。"sv;
inline constexpr auto kOutOfMemory =
    "コンピューターのメモリーが足りなくなりました。ほかのプログラムを閉じてから試してください。"sv;
inline constexpr auto kNetworkGone =
    "ネットワーク上の保存先との接続が切れたか、保存先が応答しません。"sv;
inline constexpr auto kNotAFolderOnThePath =
    "ファイルの場所の途中に、フォルダーではなくファイルになっているところがあります。"sv;
inline constexpr auto kDiskFull = "保存先のディスクに空きがありません。"sv;
inline constexpr auto kQuotaReached = "この利用者がディスクに保存できる量の上限に達しています。"sv;
inline constexpr auto kFileSizeLimit = "ファイルの大きさが、この場所に置ける上限を超えます。"sv;
inline constexpr auto kReadOnlyPlace =
    "保存先が、書き込みのできない場所（CDや書き込み禁止のUSBメモリなど）です。"sv;
inline constexpr auto kPathTooLong = "フォルダー名とファイル名を合わせると長すぎます。"sv;
inline constexpr auto kDiskError =
    "ディスクの読み書きでエラーが起きました（ディスクやUSBメモリの故障か、"
    "抜けかけているのかもしれません）。"sv;
inline constexpr auto kOtherError = "思いがけない問題が起きました。"sv;

// How each file message ends: what was kept, and what to do next. A read error
// during a load, or inside a check sequence; a save that failed on disk, with
// or without a file there before; a board refused before the save dialog.
// Each says 画面はそのままです for the screen left as it was.
inline constexpr auto kLoadStopped =
    "\n\n画面はそのままです。もう一度「データの読込み」を押して、"
    "作付データファイルを選んでください。"sv;
inline constexpr auto kCheckStopped =
    "\n\nチェックはここで中止しました。画面はそのままです（それまでの赤字も残っています）。"
    "もう一度「連作障害チェック」を押し、"
    "案内に従って最初の作期から4つのファイルを読み込み直してください。"sv;
inline constexpr auto kBedCheckStopped =
    "\n\nチェックはここで中止しました。画面はそのままです（それまでの赤字も残っています）。"
    "もう一度「障害畝のチェック」を押し、"
    "案内に従って最初の作期から4つのファイルを読み込み直してください。"sv;
inline constexpr auto kSaveFailedOldKept =
    "\n\n元のファイルは変更されていません。画面はそのままです。"
    "もう一度「データの保存」を押して、別のフォルダーか別の名前を選んでください。"sv;
inline constexpr auto kSaveFailed =
    "\n\n画面はそのままです。"
    "もう一度「データの保存」を押して、別のフォルダーか別の名前を選んでください。"sv;
// A refused board's closing names its planting window:
// …画面はそのままです。作付窓22の野菜名から二重引用符（"）を消してから、…
inline constexpr auto kSaveRefused = "\n\n何も保存していません。画面はそのままです。"sv;
inline constexpr auto kSaveRefusedMend =
    "の野菜名を直してから、もう一度「データの保存」を押してください。"sv;
inline constexpr auto kSaveRefusedDropQuotes =
    "の野菜名から二重引用符（\"）を消してから、もう一度「データの保存」を押してください。"sv;

// The planting sheet (作付表): its refusals, as
// 「平成12年春播き」のファイルが2つあり、中身が違います。⏎・a.txt⏎・b.txt⏎…, and its own lines.
inline constexpr auto kSheetTitle = "作付表"sv;
inline constexpr auto kSheetChooseSeason = "「計画する作期」を選んでください。"sv;
inline constexpr auto kSheetNoPast =
    "の前の4作期は作期の一覧にないため、作付表は作れません。"
    "「平成12年春播き」から後の作期を選んでください。"sv;
inline constexpr auto kSheetUnknownSeason = "は作期の一覧にありません。"sv;
inline constexpr auto kSheetMissingIntro = "次の作期のファイルが選ばれていません。"sv;
inline constexpr auto kSheetBullet = "・"sv;
// Files that could not be read when a season is missing: one of them may be it.
inline constexpr auto kSheetUnreadableIntro =
    "次のファイルは読み込めなかったため、どの作期のファイルかわかりません。"sv;
// Two files of one season that differ, and the first planting window where they do:
// 「平成12年春播き」のファイルが2つあり、中身が違います。⏎・a.txt⏎・b.txt⏎
// 作付窓5が「なす」と「トマト」で違います。
inline constexpr auto kSheetDifferMiddle = "のファイルが2つあり、中身が違います。"sv;
inline constexpr auto kSheetDifferPlaceAfter = "が"sv;
inline constexpr auto kSheetDifferAnd = "と"sv;
inline constexpr auto kSheetDifferEnd = "で違います。"sv;
inline constexpr auto kSheetEmptyText = "空欄"sv;
inline constexpr auto kSheetChooseAgain =
    "\n\n作付表は作れませんでした。前の4作期のファイルを、すべて選び直してください。"sv;
inline constexpr auto kSheetOnePerSeason =
    "\n\n作付表は作れませんでした。どちらが正しいか確かめて、"
    "作期ごとにファイルを1つだけ選び直してください。"sv;
inline constexpr auto kSheetStopped =
    "\n\n作付表は作れませんでした。そのファイルを直すか別のファイルにして、"
    "前の4作期のファイルを選び直してください。"sv;

// The sheet itself: heading, rule note, files, and one row per planting window.
inline constexpr auto kSheetHeadingAfter = "の作付表"sv;
inline constexpr auto kSheetRuleNote =
    "「障害畝のチェック」と同じ決まりで、前の4作期（過去2年分）に育てた野菜から、"
    "次の作期に植えてはいけない障害野菜を示します。"
    "前の作期から残っている野菜も、ここでは除外していません。"sv;
inline constexpr auto kSheetUsedFile = "使ったファイル："sv;
inline constexpr auto kSheetUnusedFile = "使わなかったファイル："sv;
inline constexpr auto kSheetFileSeparator = "　"sv;
// Why a chosen file was not used, in a few words.
inline constexpr auto kSheetNotSeasonFile = "作付データファイルではありません"sv;
inline constexpr auto kSheetOtherSeason = "ほかの作期"sv;
inline constexpr auto kSheetCopy = "同じ内容の写し"sv;
inline constexpr auto kSheetUnreadable = "読み込めませんでした"sv;
inline constexpr auto kSheetUnusedSeasonOpen = "（"sv;
inline constexpr auto kSheetUnusedSeasonClose = "）"sv;
// A forbidden crop and its reasons: なす（平成12年春播き：トマト／平成13年春播き：なす）.
inline constexpr auto kSheetReasonOpen = "（"sv;
inline constexpr auto kSheetReasonClose = "）"sv;
inline constexpr auto kSheetReasonSeparator = "／"sv;
inline constexpr auto kSheetCropSeparator = "、"sv;
inline constexpr auto kSheetSpellingIntro =
    "次の名前は一覧の野菜名と書き方や呼び名が違うため、チェックしていません："sv;
// The plan, a file of the planned season itself, checked as 連作障害チェック
// checks it; its lines in the text form begin with kSheetPlanLine and a tab.
inline constexpr auto kSheetPlanFile = "計画のファイル："sv;
inline constexpr auto kSheetPlanCheck = "計画の連作障害チェック："sv;
inline constexpr auto kSheetInjuredWindows = "障害のある作付窓："sv;
inline constexpr auto kSheetPlanLine = "計画"sv;
// A file the sheet follows that now holds another season.
inline constexpr auto kSheetSeasonChanged =
    "「{path}」には「{now}」のデータが入っています（前は「{before}」のデータでした）。"sv;
// A plan the sheet follows that it can no longer read: 「file」は計画として
// 読めなくなりました（作付データファイルではありません）。
inline constexpr auto kSheetPlanUnreadable = "は計画として読めなくなりました（"sv;
inline constexpr auto kSheetPlanUnreadableEnd = "）。"sv;
inline constexpr auto kSheetFollowStopped =
    "\n\n作付表は前に作ったときのままです。ファイルを直して保存し直すと、作り直します。"sv;
inline constexpr auto kSheetBedTop = "上から"sv;
inline constexpr auto kSheetBedLeft = "左から"sv;
inline constexpr auto kSheetBedAcross = "番目の横の畝"sv;
inline constexpr auto kSheetBedDown = "番目の縦の畝"sv;

}  // namespace unenowa::texts
