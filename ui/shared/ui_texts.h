// The texts the Qt layer itself shows: window captions, menu commands and the
// printing messages. The core's messages live with the core.
#pragma once

#include <string_view>

namespace unenowa::ui_texts {

using namespace std::string_view_literals;

inline constexpr auto kMainCaption = "ウネノワ"sv;
inline constexpr auto kHelpCaption = "ヘルプ"sv;
inline constexpr auto kVersionCaption = "Version情報"sv;

inline constexpr auto kMenuPrint = "印刷(&P)"sv;
inline constexpr auto kMenuExit = "終了(&E)"sv;
inline constexpr auto kMenuVersion = "バージョン情報(&V)"sv;
inline constexpr auto kMenuHelp = "ヘルプ(&H)"sv;
inline constexpr auto kMenuBack = "戻る(&R)"sv;

inline constexpr auto kVersionTitle = "ウネノワ"sv;
inline constexpr auto kVersionNumber = "tilmarin-Ver " UNENOWA_VERSION ""sv;
inline constexpr auto kVersionNotice =
    "ご利用ありがとうございます。\n"
    "\n"
    "もし得られた結果で不利益等を被ったとしても責任は負えませんのでご了承ください。\n"
    "ご意見,ご質問は下記へお願いします。\n"
    "unenowa@example.jp"sv;
inline constexpr auto kVersionOk = "OK"sv;

// Printing, when the picture cannot go to a printer.
inline constexpr auto kPrintTitle = "印刷"sv;
inline constexpr auto kNoPrinter =
    "既定のプリンターが見つからないため印刷できません。\n"
    "画面の画像をPDFファイルとして保存しますか？"sv;
inline constexpr auto kPrintFailed =
    "プリンターで印刷できませんでした。\n"
    "画面の画像をPDFファイルとして保存しますか？"sv;
// The planting sheet is a document: it is offered as one.
inline constexpr auto kNoPrinterSheet =
    "既定のプリンターが見つからないため印刷できません。\n"
    "作付表をPDFファイルとして保存しますか？"sv;
inline constexpr auto kPrintFailedSheet =
    "プリンターで印刷できませんでした。\n"
    "作付表をPDFファイルとして保存しますか？"sv;
inline constexpr auto kPdfSaveTitle = "PDFファイルの保存"sv;
inline constexpr auto kPdfFilterLabel = "PDFファイル(*.pdf)"sv;
inline constexpr auto kPdfFilterPatterns = "*.pdf"sv;
// After the path the gardener chose, in 「」: what failed, why (where a file
// could not be written, in the words of the season files' messages), whether
// a PDF there before is kept, and what to do next.
inline constexpr auto kPdfCannotSave = "にPDFファイルを保存できませんでした。"sv;
inline constexpr auto kPdfOldKept = "元のファイルは変更されていません。"sv;
// A PDF file made instead of a printout: where it went.
inline constexpr auto kPdfSaved = "印刷の代わりに、PDFファイルを保存しました。\n"sv;
inline constexpr auto kPdfSavedFolder = "フォルダー："sv;
inline constexpr auto kPdfSavedName = "ファイル名："sv;
inline constexpr auto kPdfTryAgain =
    "画面はそのままです。もう一度メニューの「印刷」を選んで、別のフォルダーか別の名前で"
    "保存してください。"sv;
// The name the PDF dialog first offers, in the home folder, per window.
inline constexpr auto kPdfMainName = "ウネノワ.pdf"sv;
inline constexpr auto kPdfHelpName = "ヘルプ.pdf"sv;
inline constexpr auto kPdfSheetName = "作付表.pdf"sv;
inline constexpr auto kPdfSuffix = "pdf"sv;

// The planting sheet's window, its document and its command line.
inline constexpr auto kSheetCaption = "作付表 - ウネノワ"sv;
inline constexpr auto kMenuClose = "閉じる(&C)"sv;
inline constexpr auto kSheetSeasonLabel = "計画する作期(&S)："sv;
inline constexpr auto kSheetSeasonPlaceholder = "作期を選んでください"sv;
inline constexpr auto kSheetChooseFiles = "前の4作期のファイルを選ぶ(&F)..."sv;
inline constexpr auto kSheetChooseFilesTip =
    "前の4作期（過去2年分）の作付データファイルをまとめて選びます。"
    "フォルダーのファイルを全部選んでもかまいません。"sv;
inline constexpr auto kSheetOpenTitle = "前の4作期のファイルを選ぶ（いくつでも選べます）"sv;
inline constexpr auto kSheetJumpLabel = "作付窓へ移動(&W)："sv;
// What the marks of the sheet mean, on the screen before the sheet is made
// and above it on screen and paper.
inline constexpr auto kSheetLegendForbidden =
    "植えてはいけない障害野菜（かっこの中は、そう決めた作期と、そのとき育てた野菜）"sv;
inline constexpr auto kSheetLegendAllowed = "植えてよい障害野菜"sv;
inline constexpr auto kSheetLegendUndecided =
    "植えてよいか決められない障害野菜。過去の野菜名が一覧の名前と書き方や呼び名が違うため、"
    "チェックしていません。植えてよいとは限りません。そのファイルの野菜名を一覧の名前に直してから、"
    "作付表を作り直してください"sv;
inline constexpr auto kSheetLegendSpelling =
    "一覧の名前と書き方や呼び名が違うため、チェックしていない野菜名（「一覧では」のあとが一覧の名前）"sv;
inline constexpr auto kSheetStart =
    "<h2>作付表</h2>"
    "<p>次の作期に、どの作付窓にどの障害野菜を植えてはいけないかを、作付窓ごとに一覧にします。</p>"
    "<ol><li>上の「計画する作期」で、これから計画する作期を選んでください。</li>"
    "<li>「前の4作期のファイルを選ぶ」を押し、その前の4作期（過去2年分）の作付データファイルを"
    "まとめて選んでください。フォルダーのファイルを全部選んでもかまいません。"
    "どの作期のファイルかは、ファイルの中身（1行目）で決まります。"
    "作付データファイルでないファイルや、ほかの作期のファイル、同じ内容の写しは、"
    "「使わなかったファイル」として示します。</li>"
    "<li>作付表ができたら、「作付窓へ移動」で作付窓の番号を選ぶと、その行へ移ります。"
    "メニューの「印刷」で紙かPDFファイルにできます。</li></ol>"sv;
// Long work in a window: its button, and what the sheet is doing.
inline constexpr auto kWorkCancel = "中止"sv;
inline constexpr auto kSheetReading = "作付データファイルを読み込んでいます（%1／%2）"sv;
inline constexpr auto kSheetLegendHeading = "表の記号"sv;
inline constexpr auto kSheetFilesHeading = "使ったファイル"sv;
inline constexpr auto kSheetUnusedHeading = "使わなかったファイル"sv;
inline constexpr auto kSheetPlanHeading =
    "計画のファイル（連作障害チェックと同じ決まりで調べます）"sv;
inline constexpr auto kSheetColumnPlan = "計画した野菜\n（× 連作障害、理由の作期：野菜）"sv;
// The sheet on paper: page numbers (%1 of %2), the grid's key, the garden's
// plan and the grid's first two columns.
inline constexpr auto kSheetPage = "%1 / %2 ページ"sv;
inline constexpr auto kPaperLegend =
    "×：その作付窓に植えてはいけない障害野菜（理由は赤字の前作。「障害畝のチェック」と同じ決まり）"
    "　？：決められない障害野菜（※の前作が一覧の書き方なら×）"
    "　※：一覧の名前と書き方や呼び名が違うため、チェックしていない名前"sv;
inline constexpr auto kPaperLegendPlan =
    "　計画の×：「連作障害チェック」で赤字になる作付窓（前の作期から残っている野菜は除きます）"sv;
inline constexpr auto kPaperLegendShort =
    "×：植えてはいけない（理由は赤字の前作）　？：決められない（※の前作による）　"
    "※：チェックしていない名前"sv;
inline constexpr auto kPaperLegendPlanShort = "　計画の×：「連作障害チェック」で赤字になる作付窓"sv;
inline constexpr auto kPaperGardenCaption = "畑の図（数字は作付窓の番号。画面と同じ並びです）"sv;
inline constexpr auto kPaperColumnWindow = "作付窓"sv;
inline constexpr auto kPaperColumnPlan = "計画した野菜"sv;
// Above the sheet once its files were read again: %1 the time, %2 the files,
// %3 the time the sheet shown was made.
inline constexpr auto kSheetReadAgain = "%1　%2を読み直し、作付表を作り直しました。"sv;
inline constexpr auto kSheetNotReadAgain =
    "%1　%2が変わりましたが、作付表を作り直せませんでした。"
    "下の灰色の作付表は%3に作った古いものです。"sv;
// Column headings, a line each; no line is broken inside.
inline constexpr auto kSheetColumnWindow = "作付窓と畝"sv;
inline constexpr auto kSheetColumnForbidden =
    "× 植えてはいけない障害野菜\n？ 決められない障害野菜"sv;
inline constexpr auto kSheetColumnReasons = "（理由の作期：そのときの野菜）"sv;
inline constexpr auto kSheetColumnAllowed = "○ 植えてよい障害野菜"sv;
// An empty planting window of a past season, and a row with nothing
// forbidden and nothing undecided.
inline constexpr auto kSheetNothing = "記録なし"sv;
// After a long past crop text cut short in the sheet; %1 is its whole length.
inline constexpr auto kSheetLongText = "（全%1文字）"sv;
inline constexpr auto kSheetNoneForbidden =
    "植えてはいけない障害野菜はありません（18種すべて植えられます）"sv;
inline constexpr auto kSheetNoneAllowed = "ありません"sv;
// Under a past crop text that spells a listed crop another way, after ※, on
// two lines; %1 is the list name.
inline constexpr auto kSheetNotCompared = "一覧では\n「%1」"sv;
// Why a vegetable is undecided: %1 the season, %2 the text as written, %3 the list name.
inline constexpr auto kSheetUndecidedReason =
    "%1：「%2」は一覧の「%3」と書き方や呼び名が違うため、チェックしていません"sv;
// The command line's help and its own failures.
inline constexpr auto kSheetUsage =
    "使い方: unenowa-sheet [--season 作期名 [ファイル...]]\n"
    "        unenowa-sheet --season 作期名 --text ファイル...\n"
    "        unenowa-sheet --season 作期名 --pdf 出力.pdf ファイル...\n"
    "\n"
    "ウネノワの作付表を作ります。計画する作期の前の4作期（過去2年分）の作付データファイルから、\n"
    "33の作付窓それぞれについて、次の作期に植えてはいけない障害野菜とその理由を示します。\n"
    "決まりは「障害畝のチェック」と同じです（前の作期から残っている野菜も除外しません）。\n"
    "ファイルはいくつ渡してもかまいません（フォルダーのファイル全部でも）。\n"
    "どの作期のファイルかは、ファイルの1行目で決まります。作付データファイルでないファイル、\n"
    "ほかの作期のファイル、使ったファイルと同じ内容の写しは、使わなかったファイルとして\n"
    "見出しの行に書きます。前の4作期のどれかのファイルがないとき、1つの作期に中身の違う\n"
    "ファイルが2つあるとき、前の4作期のファイルが壊れていて読めないときは、その作期名か\n"
    "ファイル名を標準エラー出力に書き、標準出力には何も書かずに、0以外の終了状態で終わります。\n"
    "計画する作期のファイル（保存した計画）もあれば、「連作障害チェック」と同じ決まりで調べます。\n"
    "\n"
    "  --season 作期名  計画する作期（例: 平成13年秋播き）。平成12年春播きから後の作期です。\n"
    "  --text           画面を使わずに、作付表をUTF-8の文字で標準出力に書きます。\n"
    "                   作付窓ごとに1行、作付窓1から作付窓33の順に、「作付窓N」、タブ、\n"
    "                   植えてはいけない障害野菜、タブ、植えてよいか決められない障害野菜を\n"
    "                   書きます。どちらも一覧の順に「、」で区切り、ないときは空です。\n"
    "                   植えてはいけない野菜のあとの全角の（）には、理由を\n"
    "                   「作期：そのとき育てた野菜」の形で書きます。\n"
    "                   決められない野菜は、過去の野菜名が一覧の名前と書き方や呼び名が\n"
    "                   違うため、チェックしていない野菜です。全角の（）には、その名前を\n"
    "                   「作期：ファイルに書かれたとおりの野菜名」の形で書きます。\n"
    "                   理由が2つ以上のときは「／」で区切ります。\n"
    "                   例: 作付窓1<タブ>きゅうり（平成12年春播き：きゅうり）<タブ>"
    "いんげん（平成13年春播き：インゲン）\n"
    "                   どちらもない作付窓は「作付窓N<タブ><タブ>」です。\n"
    "                   計画する作期のファイルもあるときは、そのあとに計画した野菜の\n"
    "                   ある作付窓ごとに1行、「計画」、タブ、「作付窓N」、タブ、\n"
    "                   計画した野菜、タブ、「連作障害チェック」で赤字になる理由を\n"
    "                   「平成12年春播き：トマト」の形で「／」で区切って書きます\n"
    "                   （赤字にならない作付窓では空です）。\n"
    "                   見出し、使ったファイル、使わなかったファイル、判定、ほかの書き方の\n"
    "                   野菜名の行は「作付窓」でも「計画」とタブでも始まりません。\n"
    "                   ファイル名と野菜名の中の「\\」は \\\\、タブは \\t、改行は \\n と \\r、\n"
    "                   ほかの制御文字とUTF-8として読めないバイトは \\xHH（16進数2桁）、\n"
    "                   U+0080～U+009F、U+2028、U+2029 は \\uHHHH と書きます。\n"
    "  --pdf 出力.pdf   作付表をA4のPDFファイルにします（画面は使いません）。\n"
    "  --help, -h       この説明を表示します。\n"
    "\n"
    "--text も --pdf もないときは、作付表の画面を開きます。ファイルを渡すと、画面で\n"
    "ファイルを選ぶときも、そのフォルダーから始まります。\n"
    "\n"
    "終了状態: 作付表を書いたとき、または画面を閉じたときは0、ファイルを断ったときや\n"
    "出力を書けなかったときは1、オプションの誤り（作期の一覧にない作期名も）は2です。\n"sv;
inline constexpr auto kSheetUnknownOption = "不明なオプションです："sv;
// After the option's name and a space: --season のあとに値が指定されていません。
inline constexpr auto kSheetMissingValue = "のあとに値が指定されていません。"sv;
inline constexpr auto kSheetOptionTwice =
    "が2回以上指定されています。1回だけにして指定し直してください。"sv;
inline constexpr auto kSheetNeedsSeason =
    "作期が指定されていません。--text と --pdf には、--season で作期を指定してください。"sv;
inline constexpr auto kSheetSeasonExample =
    "「平成12年春播き」から「平成20年秋播き」までの作期名で指定し直してください"
    "（例: --season 平成13年秋播き）。"sv;
inline constexpr auto kSheetTextAndPdf = "--text と --pdf は一緒には使えません。"sv;
inline constexpr auto kSheetSeeHelp = "くわしくは unenowa-sheet --help を見てください。"sv;
// A failed write of --text; the reason follows on the next line.
inline constexpr auto kSheetStdoutFailed = "作付表を標準出力に書けませんでした。\n"sv;

// A save dialog's answer in a folder that does not exist; %1 is the folder.
inline constexpr auto kFolderMissing =
    "フォルダー「%1」が見つかりません。\n"
    "既にあるフォルダーを選んでから保存してください。"sv;

// The open dialog's offer for files whose names are still Shift_JIS; %1 is
// how many, %2 their names one to a line. Worded for one file as for many.
inline constexpr auto kOldNames =
    "このフォルダーには、ファイル名の文字コードが「Shift_JIS」のままのため一覧に出せない"
    "ファイルが%1個あります。\n"
    "\n"
    "%2\n"
    "\n"
    "ファイル名の文字コードを「UTF-8」に直して、開けるようにしますか？\n"
    "（ファイルの中身は変わりません。）"sv;
// Shown after the first few names when there are more.
inline constexpr auto kOldNamesMore = "ほか%1個"sv;
// %1: the names that could not be changed, one to a line.
inline constexpr auto kOldNamesFailed =
    "次のファイル名は直せませんでした。\n"
    "\n"
    "%1\n"
    "\n"
    "同じ名前のファイルが既にあるか、このフォルダーに書き込めないためです。"
    "直せなかったファイルは、名前も中身も元のままです。"sv;

}  // namespace unenowa::ui_texts
