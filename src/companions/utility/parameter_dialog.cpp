#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/locale.h"
#include "platform/qt_text.h"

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

class Form final : public QDialog {
public:
    explicit Form(const QString& caption) : QDialog(Owner())
    {
        setObjectName("parameterDialog");
        setWindowTitle(caption);
        auto* column = new QVBoxLayout(this);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->addStrut(fontMetrics().horizontalAdvance(caption) + 200); // room for the title
        column->addLayout(rows_);
    }

    void AddRadioGroup(const QString& caption, std::int32_t& index, const QStringList& items)
    {
        auto* box = new QGroupBox(caption);
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto* item = Named(new QRadioButton(items[i]), items[i]);
            item->setChecked(i == index);
            column->addWidget(item);
            group->addButton(item, i);
        }
        rows_->addRow(Named(box, caption));
        connect(this, &QDialog::accepted, [&index, group] { index = group->checkedId(); });
    }

    void AddCheckBox(const QString& caption, bool& checked)
    {
        auto* box = new QCheckBox(caption);
        box->setChecked(checked);
        rows_->addRow(Named(box, caption));
        connect(this, &QDialog::accepted, [&checked, box] { checked = box->isChecked(); });
    }

    void AddFloatEdit(const QString& caption, double& value, int width, int decimals)
    {
        const QString shown = ToQt(platform::FormatFixed(value, std::clamp(decimals, 0, kMostDecimals)));
        QLineEdit* edit = AddEdit(caption, shown, width);
        edit->setAlignment(Qt::AlignRight);
        // What is shown may be rounded, so a field that the user left alone is not read back.
        const auto read = [&value, edit, shown] {
            const QString typed = edit->text().replace(',', '.').replace('.', ToQt(platform::DecimalSeparator()));
            return edit->isModified() || edit->text() != shown ? platform::ParseNumber(typed.toStdString())
                                                               : value;
        };
        rules_.push_back({edit, [read] { return read().has_value(); }, caption + ": geçerli bir sayı giriniz."});
        connect(this, &QDialog::accepted, [&value, read] { value = read().value_or(value); });
    }

    void AddTextEdit(const QString& caption, ShortText& text, int maxLength, int width)
    {
        QLineEdit* edit = AddEdit(caption, ToQt(text), width);
        edit->setMaxLength(std::clamp<int>(maxLength, 0, ShortText::kCapacity));
        const auto read = [edit] { return ShortText(edit->text().toStdString()); };
        rules_.push_back({edit, [edit, read] { return ToQt(read()) == edit->text(); },
                          caption + ": desteklenmeyen harfler içeriyor."});
        connect(this, &QDialog::accepted, [&text, read] { text = read(); });
    }

    // After the fields, so that the first of them has the focus.
    void AddButtons() { layout()->addWidget(NewOkCancelBox(*this)); }

    void accept() override
    {
        const auto broken = std::ranges::find_if(rules_, [](const Rule& rule) { return !rule.holds(); });
        if (broken == rules_.end())
            return QDialog::accept();
        ShowMessageBox(MessageKind::Warning, broken->complaint);
        broken->edit->setFocus();
        broken->edit->selectAll();
    }

private:
    struct Rule {
        QLineEdit* edit;
        std::function<bool()> holds;
        QString complaint;
    };

    template <class Control> static Control* Named(Control* control, const QString& caption)
    {
        control->setObjectName(caption);
        return control;
    }

    QLineEdit* AddEdit(const QString& caption, const QString& text, int width)
    {
        auto* edit = Named(new QLineEdit(text), caption);
        edit->setFixedWidth((std::clamp(width, 1, kWidestEdit) + 2) * fontMetrics().horizontalAdvance('0'));
        rows_->addRow(caption, edit);
        return edit;
    }

    QFormLayout* const rows_ = new QFormLayout;
    std::vector<Rule> rules_;
};

// Puts its control on the form each time that the dialog opens.
class Field final : public Implements<IUnknown> {
public:
    explicit Field(std::function<void(Form&)> add) : addTo(std::move(add)) {}

    const std::function<void(Form&)> addTo;
};

class ParameterDialog final : public Implements<IMorvatBaseDialog> {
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
            for (const Ref<Field>& field : fields_)
                field->addTo(form);
            form.AddButtons();
            result = RunModal(form, stayOnTop_);
        });
    }
    Status AddRadioGroup(WideView caption, std::int32_t& index, WideView items, std::int32_t,
                         Ref<IUnknown>& field) noexcept override
    {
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

private:
    template <class Method, class... Arguments> Ref<Field> Add(Method add, Arguments... arguments)
    {
        return fields_.emplace_back(MakeRef<Field>([=](Form& form) { (form.*add)(arguments...); }));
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
