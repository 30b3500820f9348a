/*
 * Runs a dialog that searches the owner table while the user types. Each change in a search box
 * makes RunQuery build the statement and its parameters anew, and FoundOwners opens it and serves
 * the rows to the grid. The form and the model share the caller's dataset, so once the dialog is
 * accepted Execute only has to move that dataset to the chosen row.
 */
#include "mvcontrol/projectdb/owner_search.h"

#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/controls/form_style.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/projectdb/owner_tables.h"
#include "mvcontrol/resources/forms/ui_owner_search.h"
#include "mvcontrol/resources/strings.h"
#include "platform/qt_text.h"

#include <QAbstractTableModel>

#include <fmt/core.h>

namespace mv {

using platform::Dataset;

namespace {

// Ties a table field to its grid column and its search box. The box is a pointer to member, so the
// table can be constant and is applied to the form's own ui_.
struct SearchColumn {
    std::string_view field;
    TableText caption;
    int width;
    TMvEdit* Ui_fmMalikAra::*edit;
};

// The order here is the order of the grid's columns, and columns_ in the model runs parallel to
// it.
constexpr SearchColumn kColumns[] = {{"TCKIMLIK", strings::kOwnerCitizenNumber, 110, &Ui_fmMalikAra::edTcKimlik},
                                     {"ADI", strings::kOwnerFirstName, 120, &Ui_fmMalikAra::edAdi},
                                     {"SOYADI", strings::kOwnerSurname, 120, &Ui_fmMalikAra::edSoyadi},
                                     {"BABAADI", strings::kOwnerFatherName, 120, &Ui_fmMalikAra::edBabaAdi},
                                     {"ADAPARSEL", strings::kOwnerParcel, 120, &Ui_fmMalikAra::edParselNo}};

// The conditions of a search come in this order, the parcel first.
constexpr std::string_view kFilterOrder[] = {"ADAPARSEL", "ADI", "SOYADI", "BABAADI", "TCKIMLIK"};

// The rows of the query, read as they come into sight.
class FoundOwners final : public QAbstractTableModel {
public:
    FoundOwners(Dataset& query, QObject* parent) : QAbstractTableModel(parent), query_(query) {}

    // After a failure there are no rows, and the query is closed.
    void Open(const std::string& sql, const Dataset::Parameters& parameters)
    {
        // The reset must be closed even when the query fails. Guard therefore holds the failure
        // back, and Check raises it only after endResetModel.
        beginResetModel();
        rows_ = 0;
        const Status opened = Guard([&] {
            query_.Open(sql, parameters);
            std::ranges::transform(kColumns, columns_.begin(),
                                   [&](const SearchColumn& c) { return query_.ColumnOf(c.field); });
            // Set last, so that a failure in any step before it leaves the count at 0.
            rows_ = static_cast<int>(query_.RecordCount());
        });
        if (!opened.Ok())
            query_.Close();
        endResetModel();
        Check(opened);
    }

    int rowCount(const QModelIndex&) const override { return rows_; }
    int columnCount(const QModelIndex&) const override { return std::ssize(kColumns); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The row header shows a blank in place of Qt's row numbers.
        return orientation == Qt::Horizontal ? ToQt(kColumns[section].caption()) : QString(' ');
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        try {
            return ToQt(platform::TextOf(query_.ValueAt(index.row(), columns_[index.column()])));
        } catch (const std::exception& failure) {
            // Painting is no time for a message box.
            return ToQt(failure.what());
        }
    }

private:
    Dataset& query_;
    std::array<std::size_t, std::size(kColumns)> columns_{};
    int rows_ = 0;
};

class TfmMalikAra final : public Form {
public:
    // The form is the model's Qt parent and deletes it. The dataset belongs to the caller and must
    // outlive the form.
    explicit TfmMalikAra(Dataset& query)
        : Form(Border::Dialog), query_(query), found_(new FoundOwners(query, this))
    {
        // Has to come first, since the steps below use the widgets of ui_.
        Load(ui_);
        new TMV_Style(this);
        new TMVFrmSet(this);
        SetupColumns();
        for (const SearchColumn& column : kColumns)
            OnSignal(ui_.*column.edit, &QLineEdit::textChanged, this, [this] { RunQuery(); });
        OnSignal(ui_.grdMalik, &QTableView::doubleClicked, this, [this] { SetModalResult(mrOk); });
    }

    bool Execute()
    {
        // With the boxes still empty this lists all owners before the dialog appears.
        RunQuery();
        // Accepting an empty result counts as no choice, as there is no row to stand on.
        if (!ShowModal() || query_.IsEmpty())
            return false;
        // Grid rows count from 0 and record numbers from 1, so the first row is record 1.
        query_.SetRecNo(ui_.grdMalik->currentIndex().row() + 1);
        return true;
    }

private:
    void SetupColumns()
    {
        ui_.grdMalik->setModel(found_);
        ui_.grdMalik->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        ui_.grdMalik->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        for (int i = 0; i < std::ssize(kColumns); ++i)
            ui_.grdMalik->setColumnWidth(i, kColumns[i].width);
    }

    void RunQuery()
    {
        // The condition that is always true lets each filter start with AND, whether it is the
        // first or not.
        sql_ = fmt::format("SELECT * FROM {} WHERE (1=1)", kOwnerTable);
        parameters_.clear();
        for (const std::string_view field : kFilterOrder) {
            // The result of the search is used unchecked, so each name in kFilterOrder must also
            // be in kColumns.
            const SearchColumn& column = *std::ranges::find(kColumns, field, &SearchColumn::field);
            if (const QString text = (ui_.*column.edit)->text(); !text.isEmpty())
                AddFilter(column.field, text.toStdString());
        }
        // Selects the first hit, so the dialog can be accepted without a click in the grid.
        // Without rows the index is invalid and nothing is selected.
        if (ShowingFailure(strings::kOwnerQueryFailed(), [this] { found_->Open(sql_, parameters_); }))
            ui_.grdMalik->setCurrentIndex(found_->index(0, 0));
    }

    void AddFilter(std::string_view field, const std::string& value)
    {
        // For ADI and the text AL this adds AND (ADI LIKE:pADI) and binds pADI to AL%, which finds
        // the names that begin with AL. The typed text travels as a parameter and never becomes
        // part of the statement.
        sql_ += fmt::format(" AND ({0} LIKE:p{0})", field);
        parameters_.emplace_back(fmt::format("p{}", field), value + '%');
    }

    Ui::fmMalikAra ui_;
    Dataset& query_;
    FoundOwners* found_;
    std::string sql_;
    Dataset::Parameters parameters_;
};

} // namespace

bool RunOwnerSearch(Dataset& query)
{
    return TfmMalikAra(query).Execute();
}

} // namespace mv
