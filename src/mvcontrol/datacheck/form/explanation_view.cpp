/*
 * Shows the help text of a check in a read-out coloured like a tooltip. Show finds the file in the
 * host's help folder, has it parsed into paragraphs of formatted runs, and rebuilds the document
 * from them.
 */
#include "mvcontrol/datacheck/form/explanation_view.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/resources/strings.h"
#include "platform/markup/rtf.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QTextBlockFormat>
#include <QTextEdit>
#include <QToolTip>

namespace mv {

namespace {

constexpr int kBorderWidth = 5;
constexpr int kParagraphGap = 6;

void Write(QTextCursor& cursor, const platform::TextRun& run)
{
    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    // A plain newline would start a new block with its own gap; the line separator breaks the line
    // within the paragraph.
    cursor.insertText(ToQt(run.text).replace('\n', QChar::LineSeparator), format);
}

void Replace(QTextDocument& document, const std::vector<platform::Paragraph>& paragraphs)
{
    document.clear();
    QTextCursor cursor(&document);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(kParagraphGap);
    // Set on the first block; the blocks inserted later inherit the gap from it.
    cursor.setBlockFormat(spaced);
    for (const platform::Paragraph& paragraph : paragraphs) {
        // A cleared document still has one empty block, which the first paragraph uses.
        if (&paragraph != &paragraphs.front())
            cursor.insertBlock();
        for (const platform::TextRun& run : paragraph)
            Write(cursor, run);
    }
}

} // namespace

ExplanationView::ExplanationView(QTextEdit& view) : view_(view)
{
    QPalette palette;
    palette.setBrush(QPalette::Base, QToolTip::palette().toolTipBase());
    palette.setBrush(QPalette::Text, QToolTip::palette().toolTipText());
    view_.setPalette(palette);
    view_.document()->setDocumentMargin(kBorderWidth);
}

void ExplanationView::Show(const ShortText& helpFile) noexcept
{
    ShowingFailure(strings::kExplanationFailed(), [&] {
        const std::string path = Morvat3::GetHostFolder("HELP\\IMAR") + helpFile.Utf8();
        // The same file again, or one that does not exist, leaves the shown text and its scroll
        // position.
        if (path == lastHelpFile_ || !platform::FileExists(path))
            return;
        Replace(*view_.document(), platform::ReadRtf(platform::ReadFile(path)));
        view_.moveCursor(QTextCursor::Start);
        // Remembered last, so that a file that failed to load is tried again next time.
        lastHelpFile_ = path;
    });
}

} // namespace mv
