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
inline constexpr auto kPdfSaveTitle = "PDFファイルの保存"sv;
inline constexpr auto kPdfFilterLabel = "PDFファイル(*.pdf)"sv;
inline constexpr auto kPdfFilterPatterns = "*.pdf"sv;
// After the path the gardener chose, in 「」: what failed, why (where a file
// could not be written, in the words of the season files' messages), whether
// a PDF there before is kept, and what to do next.
inline constexpr auto kPdfCannotSave = "にPDFファイルを保存できませんでした。\n"sv;
inline constexpr auto kPdfOldKept = "元のファイルは変更されていません。"sv;
inline constexpr auto kPdfTryAgain =
    "画面はそのままです。もう一度メニューの「印刷」を選んで、別のフォルダーか別の名前で"
    "保存してください。"sv;
// The name the PDF dialog first offers, in the home folder, per window.
inline constexpr auto kPdfMainName = "ウネノワ.pdf"sv;
inline constexpr auto kPdfHelpName = "ヘルプ.pdf"sv;
inline constexpr auto kPdfSuffix = "pdf"sv;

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
