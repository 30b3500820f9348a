/*
 * Collects descriptions of fields and, at each Execute, builds a new form from them and runs it
 * modally. The fields hold references to the caller's variables: the form is filled from these and
 * writes to them only when it is accepted. The variables must therefore stay alive for as long as
 * Execute may be called. Checks hang on the field objects that the adding methods return, so
 * SetFieldCheck comes after the field is added and before the run that should use it.
 */
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/locale.h"
#include "platform/qt_text.h"
#include "sdk/extensions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mv::utility {

namespace {

constexpr int kWidestEdit = 36; // characters; a longer text scrolls
constexpr int kMostDecimals = 15;

using FieldCheck = Ref<IMorvatFieldCheck>;

// The window of a single run. A method that adds a field fills its control from the caller's
// variable and connects the writing back to the accepted signal, so cancelling changes nothing.
class Form final : public QDialog {
public:
    explicit Form(const QString& caption) : QDialog(Owner())
    {
        setObjectName("parameterDialog");
        setWindowTitle(caption);
        auto* column = new QVBoxLayout(this);
        // The window takes the size that its fields need and cannot be resized by hand.
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->addStrut(fontMetrics().horizontalAdvance(caption) + 200); // room for the title
        column->addLayout(rows_);
    }

    // An index outside the items leaves all buttons unchecked; if the form is accepted like that,
    // the index becomes -1.
    void AddRadioGroup(const QString& caption, std::int32_t& index, const QStringList& items)
    {
        auto* box = new QGroupBox(caption);
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto* item = Named(new QRadioButton(items[i]), items[i]);
            item->setChecked(i == index);
            column->addWidget(item);
            // The id is the item's position, so checkedId can be stored as the index directly.
            group->addButton(item, i);
        }
        rows_->addRow(Named(box, caption));
        // Capturing the reference binds to the caller's variable itself, so the lambda stays valid
        // after this method has returned.
        connect(this, &QDialog::accepted, [&index, group] { index = group->checkedId(); });
    }

    void AddCheckBox(const QString& caption, bool& checked)
    {
        auto* box = new QCheckBox(caption);
        box->setChecked(checked);
        rows_->addRow(Named(box, caption));
        connect(this, &QDialog::accepted, [&checked, box] { checked = box->isChecked(); });
    }

    void AddFloatEdit(const QString& caption, double& value, int width, int decimals, const FieldCheck& check)
    {
        // Decimals are held between 0 and 15: a request for 20 shows 15, a negative one shows
        // none.
        const QString shown = ToQt(platform::FormatFixed(value, std::clamp(decimals, 0, kMostDecimals)));
        QLineEdit* edit = AddEdit(caption, shown, width);
        edit->setAlignment(Qt::AlignRight);
        // What is shown may be rounded, so a field that the user left alone is not read back.
        const auto read = [&value, edit, shown] {
            // Comma and point are both taken as the decimal sign: each becomes a point and then
            // the platform's separator, so "1,5" and "1.5" read alike.
            const QString typed = edit->text().replace(',', '.').replace('.', ToQt(platform::DecimalSeparator()));
            // A value of 2.34567 shown as 2.35 stays 2.34567 if untouched, but typing 2.35 anew
            // stores 2.35. The text is compared too, because isModified reports only the user's
            // own edits.
            return edit->isModified() || edit->text() != shown ? platform::ParseNumber(typed.toStdString())
                                                               : value;
        };
        // This rule has to come before the caller's check, which dereferences the number without a
        // test. accept stops at the first complaint, so the check never sees a text that is not a
        // number.
        AddRule(edit, [caption, read] { return read() ? QString() : caption + ": geçerli bir sayı giriniz."; });
        if (check)
            AddRule(edit, [check, read] { return Complaint(check, &IMorvatFieldCheck::CheckNumber, *read()); });
        connect(this, &QDialog::accepted, [&value, read] { value = read().value_or(value); });
    }

    void AddTextEdit(const QString& caption, ShortText& text, int maxLength, int width, const FieldCheck& check)
    {
        QLineEdit* edit = AddEdit(caption, ToQt(text), width);
        // setMaxLength also cuts a text that is already longer than the limit.
        edit->setMaxLength(std::clamp<int>(maxLength, 0, ShortText::kCapacity));
        const auto read = [edit] { return ShortText(edit->text().toStdString()); };
        // The text makes a round trip through ShortText. If it comes back different, ShortText
        // cannot hold it as typed, and it is refused before anything is stored.
        AddRule(edit, [caption, edit, read] {
            return ToQt(read()) == edit->text() ? QString() : caption + ": desteklenmeyen harfler içeriyor.";
        });
        if (check)
            AddRule(edit, [check, read] { return Complaint(check, &IMorvatFieldCheck::CheckText, read()); });
        connect(this, &QDialog::accepted, [&text, read] { text = read(); });
    }

    // After the fields, so that the first of them has the focus.
    void AddButtons() { layout()->addWidget(NewOkCancelBox(*this)); }

    // The first field that a rule complains of keeps the dialog open.
    void accept() override
    {
        // Rules run in the order in which they were added. The variables are written by slots of
        // the accepted signal, which QDialog::accept emits, so one complaint leaves all of them
        // unchanged, even those of fields that passed.
        for (const Rule& rule : rules_)
            if (const QString complaint = rule.complaint(); !complaint.isEmpty()) {
                ShowMessageBox(MessageKind::Warning, complaint);
                rule.edit->setFocus();
                rule.edit->selectAll();
                return;
            }
        QDialog::accept();
    }

private:
    // Empty when the field will do.
    struct Rule {
        QLineEdit* edit;
        std::function<QString()> complaint;
    };

    void AddRule(QLineEdit* edit, std::function<QString()> complaint)
    {
        rules_.push_back({edit, std::move(complaint)});
    }

    // A check that fails says why, which keeps the dialog open as well.
    template <class Value>
    static QString Complaint(const FieldCheck& check, Status (IMorvatFieldCheck::*method)(Value, WideString&),
                             const std::remove_cvref_t<Value>& value)
    {
        WideString complaint;
        // Value is deduced from the method alone, because remove_cvref_t keeps the last parameter
        // out of deduction. A check may thus take its argument by value or by constant reference.
        const Status status = ((*check).*method)(value, complaint);
        return status.Ok() ? ToQt(complaint) : ToQt(status.Message());
    }

    // The caption, or a radio button's own text, doubles as the object name by which the control
    // can be looked up.
    template <class Control> static Control* Named(Control* control, const QString& caption)
    {
        control->setObjectName(caption);
        return control;
    }

    QLineEdit* AddEdit(const QString& caption, const QString& text, int width)
    {
        auto* edit = Named(new QLineEdit(text), caption);
        // The width is counted in digits plus two for the margins: 10 gives room for 12 digits, 50
        // is held to 36 and gives 38, and 0 gives 3.
        edit->setFixedWidth((std::clamp(width, 1, kWidestEdit) + 2) * fontMetrics().horizontalAdvance('0'));
        rows_->addRow(caption, edit);
        return edit;
    }

    // Created without a parent; the constructor adds it to the column, and from then on the form
    // owns it.
    QFormLayout* const rows_ = new QFormLayout;
    std::vector<Rule> rules_;
};

// Puts its control on the form each time that the dialog opens.
class Field final : public Implements<IUnknown> {
public:
    explicit Field(std::function<void(Form&, const FieldCheck&)> add) : add_(std::move(add)) {}

    // The check is read at this moment, so one that was set after the field was added still counts
    // in the next run.
    void AddTo(Form& form) const { add_(form, check); }

    // Null until SetFieldCheck is called; the form then applies only its own rules.
    FieldCheck check;

private:
    const std::function<void(Form&, const FieldCheck&)> add_;
};

class ParameterDialog final : public ImplementsWithExtension<IMorvatBaseDialogChecks, IMorvatBaseDialog> {
public:
    explicit ParameterDialog(bool stayOnTop) : stayOnTop_(stayOnTop) {}

    Status SetCaption(WideView caption) noexcept override
    {
        return Guard([&] { caption_ = ToQt(caption); });
    }
    Status Execute(std::int32_t& result) noexcept override
    {
        return Guard([&] {
            Form form(caption_);
            // The order of adding is the order on the form, and also the order in which complaints
            // come up.
            for (const Ref<Field>& field : fields_)
                field->AddTo(form);
            form.AddButtons();
            // The answer becomes 1 when the user confirms and 0 otherwise.
            result = RunModal(form, stayOnTop_);
        });
    }
    Status AddRadioGroup(WideView caption, std::int32_t& index, WideView items, std::int32_t,
                         Ref<IUnknown>& field) noexcept override
    {
        // Add takes its arguments by value, so std::ref is what keeps the caller's variable from
        // being copied. Items such as "A|B|C" become three buttons with the indices 0 to 2.
        return Guard(
            [&] { field = Add(&Form::AddRadioGroup, ToQt(caption), std::ref(index), ToQt(items).split('|')); });
    }
    Status AddCheckBox(WideView caption, bool& checked, std::int32_t, Ref<IUnknown>& field) noexcept override
    {
        return Guard([&] { field = Add(&Form::AddCheckBox, ToQt(caption), std::ref(checked)); });
    }
    Status AddFloatEdit(WideView caption, double& value, std::int32_t width, std::int32_t decimals, std::int32_t,
                        Ref<IUnknown>& field) noexcept override
    {
        return Guard([&] { field = Add(&Form::AddFloatEdit, ToQt(caption), std::ref(value), width, decimals); });
    }
    Status AddTextEdit(WideView caption, ShortText& text, std::int32_t maxLength, std::int32_t width, std::int32_t,
                       Ref<IUnknown>& field) noexcept override
    {
        return Guard([&] { field = Add(&Form::AddTextEdit, ToQt(caption), std::ref(text), maxLength, width); });
    }

    Status SetFieldCheck(IUnknown& field, IMorvatFieldCheck& check) noexcept override
    {
        return Guard([&] {
            // The field is recognised by its address, so only an object that this dialog handed
            // out is accepted.
            const auto given = std::ranges::find(fields_, &field, [](const Ref<Field>& own) { return own.Get(); });
            if (given == fields_.end())
                throw Error("SetFieldCheck: bu iletişim kutusunun alanı değil.");
            (*given)->check = Ref<IMorvatFieldCheck>(&check);
        });
    }

private:
    // Stores a call of one of the form's methods for later runs. The lambda holds copies of the
    // texts and numbers, and the dialog and the caller share the resulting field.
    template <class Method, class... Arguments> Ref<Field> Add(Method add, Arguments... arguments)
    {
        return fields_.emplace_back(MakeRef<Field>([=](Form& form, const FieldCheck& check) {
            // Chosen at compile time by whether the method takes a check as its last argument, as
            // AddFloatEdit and AddTextEdit do.
            if constexpr (std::is_invocable_v<Method, Form&, Arguments..., const FieldCheck&>)
                (form.*add)(arguments..., check);
            else // a choice, which is never wrong
                (form.*add)(arguments...);
        }));
    }

    bool stayOnTop_;
    QString caption_;
    std::vector<Ref<Field>> fields_;
};

} // namespace

Ref<IMorvatBaseDialog> MakeParameterDialog(bool stayOnTop)
{
    return MakeRef<ParameterDialog>(stayOnTop);
}

} // namespace mv::utility
