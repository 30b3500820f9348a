#pragma once

#include "mvcontrol/controls/form.h"
#include "platform/qt_text.h"
#include "tests/support/module_test.h"
#include "ui_sample_form.h"

#include <QTest>
#include <QTimer>

namespace mv::test {

// Its name, "ab", has the key 293.
class SampleForm : public Form, public Ui::SampleForm {
public:
    explicit SampleForm(Border border = Border::Sizeable) : Form(border) { Load(*this); }

    // Until it has the keyboard.
    void Open()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }

    // Plays `user` once the form has the keyboard.
    bool ShowModalTo(const std::function<void()>& user)
    {
        QTimer::singleShot(0, this, [&] {
            Open();
            user();
        });
        return ShowModal();
    }

    std::function<void()> onShow = [] {};
    std::function<bool()> onCloseQuery = [] { return true; };
    int closings = 0;

private:
    void FormShow() override { onShow(); }
    bool FormCloseQuery() override { return onCloseQuery(); }
    void FormClose() override { ++closings; }
};

inline void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// QTest's own typing knows no Turkish letters.
inline void Type(QWidget* control, std::string_view text)
{
    for (const QChar letter : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(letter.toUpper().unicode()), letter, Qt::NoModifier);
}

inline std::string Shown(const QLineEdit* edit)
{
    return edit->displayText().toStdString();
}

} // namespace mv::test
