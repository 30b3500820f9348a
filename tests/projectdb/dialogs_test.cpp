/*
 * Drives the windows of the owner service, the editor, the share report and the search, with real
 * Qt events. A service call blocks while its window is open, so a test first queues its steps with
 * InNextWindow; they run inside the window's event loop and reach its widgets through window_.
 * What happened is then read from the table and from the messages and reports that the fixture
 * collects.
 */
#include "owner_fixture.h"
#include "platform/database/sql_text.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A dictionary whose MALIK has one column, NEREDEN, that is looked up in a table of the given name.
class LookupDictionary final
    : public Implements<IDataProjectManager, IDataProject, IDataModel, IDataSourceCollection, IDataSource,
                        IDataSchema, IDataTableCollection, IDataTable, IDataColumnCollection, IDataColumn,
                        IDataLookup> {
public:
    explicit LookupDictionary(std::u16string table) : table_(std::move(table)) {}

private:
    // Names a column of the lookup table; the editor gets one for the key and one for the text to
    // show.
    class Field final : public Implements<IDataField> {
    public:
        Field(WideView table, WideView name) : table_(table), name_(name) {}

    private:
        Status GetName(WideString& name) noexcept override
        {
            return Guard([&] { name = name_; });
        }
        Status GetTableName(WideString& table) noexcept override
        {
            return Guard([&] { table = table_; });
        }

        WideString table_, name_;
    };

    // One object plays every level from the project down to the lookup, so each step of the walk
    // through the dictionary hands out the same object under another interface.
    template <class Interface> Status This(Ref<Interface>& self) noexcept
    {
        return Guard([&] { self = Ref<Interface>(this); });
    }
    Status GetProject(Ref<IDataProject>& project) noexcept override { return This(project); }
    Status GetDataModel(Ref<IDataModel>& model) noexcept override { return This(model); }
    Status GetDataSources(Ref<IDataSourceCollection>& sources) noexcept override { return This(sources); }
    // The name that is asked for is ignored; the overloads differ only in the interface they hand
    // out.
    Status FindByName(WideView, Ref<IDataSource>& source) noexcept override { return This(source); }
    Status GetItem(std::int32_t, Ref<IDataSource>& source) noexcept override { return This(source); }
    // One data source, one column.
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = 1; });
    }
    Status GetSchema(Ref<IDataSchema>& schema) noexcept override { return This(schema); }
    Status GetTables(Ref<IDataTableCollection>& tables) noexcept override { return This(tables); }
    Status FindByName(WideView, Ref<IDataTable>& table) noexcept override { return This(table); }
    Status GetColumns(Ref<IDataColumnCollection>& columns) noexcept override { return This(columns); }
    Status GetItem(std::int32_t, Ref<IDataColumn>& column) noexcept override { return This(column); }
    Status GetName(WideString& name) noexcept override
    {
        return Guard([&] { name = u"NEREDEN"; });
    }
    Status GetCaption(WideString& caption) noexcept override
    {
        return Guard([&] { caption = u"Nereden"; });
    }
    Status GetLookup(Ref<IDataLookup>& lookup) noexcept override { return This(lookup); }
    Status GetDataType(TFieldType& type) noexcept override
    {
        return Guard([&] { type = ftString; });
    }
    Status GetIsLookup(bool& set) noexcept override
    {
        return Guard([&] { set = true; });
    }
    Status GetKeyField(Ref<IDataField>& field) noexcept override
    {
        // KOD is what gets stored in MALIK, and AD below is what the user sees and picks.
        return Guard([&] { field = MakeRef<Field>(table_, u"KOD"); });
    }
    Status GetListField(Ref<IDataField>& field) noexcept override
    {
        return Guard([&] { field = MakeRef<Field>(table_, u"AD"); });
    }

    std::u16string table_;
};

class OwnerDialogs : public OwnerFixture {
protected:
    OwnerDialogs()
    {
        // Parcel 1/1 has two owners with shares of 1/2 and 1/4, and a row of parcel 1/2 stands
        // between them, so that the editor has to select by parcel and not by position.
        Insert("('1/1', 'Işıl', 1, 2), ('1/2', 'İsmail', 1, 1), ('1/1', 'Gül', 1, 4)");
        db.Execute("INSERT INTO LOOKUP_MALIK_TIP VALUES (1, 'Gerçek kişi'), (2, 'Tüzel kişi')");
    }

    // Plays `steps` in the next modal window, and closes it unless they do.
    void InNextWindow(std::function<void()> steps)
    {
        // Must be queued before the call that opens the window, since that call returns only after
        // the window has closed. The timer fires in the window's own event loop.
        QTimer::singleShot(0, &messages, [this, steps] {
            // Becomes null if the window is destroyed while its activation is awaited.
            const QPointer<QWidget> window = QApplication::activeModalWidget();
            ASSERT_TRUE(window && QTest::qWaitForWindowActive(window));
            // Puts the previous window back afterwards, so that steps may open a second window and
            // then go on with the first.
            const QScopedValueRollback current(window_, window.data());
            steps();
            if (window->isVisible())
                window->close();
        });
    }

    // Gives the service's answer: true when the steps leave by OkButton and nothing is refused,
    // false when the window is simply closed, even though the edits are stored then too. The last
    // argument turns up as OBJECTID in the rows that are added.
    bool Edit(const char* parcel, std::function<void()> steps)
    {
        InNextWindow(std::move(steps));
        return service->EditParcelOwners(0, nullptr, parcel, "77");
    }

    // Without a name the first widget of that type is taken. The widget must exist, since the
    // result is not checked.
    template <class Widget> Widget& Find(const char* name = nullptr) { return *window_->findChild<Widget*>(name); }
    QTableView& Grid() { return Find<QTableView>(); }
    std::string Counter() { return Find<QLabel>("lbCount").text().toStdString(); }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(name), Qt::LeftButton); }

    Texts Captions()
    {
        Texts captions;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            captions.push_back(Grid().model()->headerData(row, Qt::Vertical).toString().trimmed().toStdString());
        return captions;
    }

    // The editor's grid lies on its side: a row is a field, found by its caption, and a column is
    // an owner.
    QModelIndex Cell(const char* caption, int record)
    {
        const Texts captions = Captions();
        return Grid().model()->index(std::ranges::find(captions, caption) - captions.begin(), record);
    }

    // F2 is the key with which Qt's item views open an editor. The result is null if the cell did
    // not open one.
    QWidget* OpenCell(const char* caption, int record)
    {
        Grid().setCurrentIndex(Cell(caption, record));
        QTest::keyClick(&Grid(), Qt::Key_F2);
        return Grid().indexWidget(Grid().currentIndex());
    }

    // Leaves the cell's editor open.
    void Type(const char* caption, int record, const char* text)
    {
        // Setting the text stores nothing yet; that takes Return, a move to another cell, a button
        // or the closing of the window.
        qobject_cast<QLineEdit*>(OpenCell(caption, record))->setText(text);
    }

    void PressEnter()
    {
        // The key goes to the open editor and not to the grid. Qt's delegate commits on Return
        // through a queued call, so the events have to be processed before the result can be seen.
        QTest::keyClick(Grid().indexWidget(Grid().currentIndex()), Qt::Key_Return);
        QApplication::processEvents();
    }

    // For the search window, whose grid stands upright: a row is an owner and column 1 holds the
    // name.
    Texts FoundNames()
    {
        Texts names;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            names.push_back(Grid().model()->index(row, 1).data().toString().toStdString());
        return names;
    }

    // Set only while steps are running.
    QWidget* window_ = nullptr;
};

TEST_F(OwnerDialogs, TheEditorsRowsComeFromTheDictionary)
{
    EXPECT_FALSE(Edit("1/1", [&] {
        const Texts captions = Captions();
        // The group headings are rows of the grid as well and stand among the fields.
        EXPECT_THAT(Texts(captions.begin(), captions.begin() + 12),
                    ElementsAre("Kişisel Bilgiler", "Adı", "Soyadı", "Baba Adı", "Cinsiyeti", "Tc Kimlik No",
                                "Malik Tipi", "Hisse Bilgileri", "Hisse Payı", "Hisse Paydası", "Ek Bilgiler",
                                "Ada / Parsel"));
        EXPECT_THAT(captions, testing::Not(testing::Contains("Malik No")));
        // Only the two owners of the chosen parcel are counted, out of three rows in the table.
        EXPECT_EQ(Counter(), "1/2");
        Click("btnNext");
        EXPECT_EQ(Counter(), "2/2");
    }));
}

TEST_F(OwnerDialogs, WithoutADictionaryTheGridIsEmpty)
{
    // The host no longer hands out the dictionary. The editor must still open, bear a click on its
    // buttons and close with OK.
    host.Withhold(IDataProjectManager::kName);
    EXPECT_TRUE(Edit("1/1", [&] {
        EXPECT_THAT(Captions(), IsEmpty());
        Click("btnLast");
        Click("OkButton");
    }));
}

TEST_F(OwnerDialogs, ALookupTableIsOnlyNamedWhateverItsName)
{
    // Pasted into a query without quoting, this name would end the identifier and drop the owners'
    // table.
    const std::string table = "KÖY \"ESKİ\"; DROP TABLE MALIK; --";
    db.Execute("CREATE TABLE " + platform::QuoteIdentifier(table) + " (KOD VARCHAR(10), AD VARCHAR(20))");
    db.Execute("INSERT INTO " + platform::QuoteIdentifier(table) + " VALUES ('101/9', 'Eski köy')");
    host.Substitute(IDataProjectManager::kName,
                    Ref<IDataProjectManager>(MakeRef<LookupDictionary>(ToWide(table))));
    EXPECT_FALSE(Edit("1/1", [&] {
        // Ends the steps with a clear message; the helpers below would otherwise use a grid that
        // is not there.
        ASSERT_TRUE(window_->findChild<QTableView*>()) << "The editor did not open.";
        // The headings appear even when they have no fields under them.
        EXPECT_THAT(Captions(), ElementsAre("Kişisel Bilgiler", "Hisse Bilgileri", "Ek Bilgiler", "Nereden"));
        auto* choices = qobject_cast<QComboBox*>(OpenCell("Nereden", 0));
        // The one row of the table and a blank choice after it, with which the value can be
        // cleared.
        ASSERT_TRUE(choices && choices->count() == 2);
        EXPECT_EQ(choices->itemText(1), "");
        choices->setCurrentText("Eski köy");
    }));
    // The text "Eski köy" was picked and its key 101/9 stored, on closing the window. That the
    // query finds both owners also shows that the table was not dropped.
    EXPECT_THAT(Stored("ADI, NEREDEN", "ADAPARSEL = '1/1'"), ElementsAre("Işıl|101/9", "Gül|"));
    EXPECT_THAT(messages.Take(), IsEmpty());
}

// An older database may lack a column that the dictionary names: the editor opens without its row, and says which.
TEST_F(OwnerDialogs, AColumnThatTheTableLacksIsLeftOutAndNamed)
{
    db.Execute("ALTER TABLE MALIK DROP COLUMN NEREDEN");
    db.Execute("ALTER TABLE MALIK DROP COLUMN BAGIS");
    EXPECT_TRUE(Edit("1/1", [&] {
        ASSERT_TRUE(window_->findChild<QTableView*>()) << "The editor did not open.";
        const Texts captions = Captions();
        EXPECT_THAT(captions, testing::Contains("İştirak No"));
        EXPECT_THAT(captions, testing::AllOf(testing::Not(testing::Contains("Nereden")),
                                             testing::Not(testing::Contains("Bağış"))));
        // Saving must leave out the missing columns too, or the update would fail.
        Type("Adı", 1, "Gülşen");
        Click("OkButton");
    }));
    EXPECT_THAT(Stored("ADI", "ADAPARSEL = '1/1'"), ElementsAre("Işıl", "Gülşen"));
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_THAT(user.reportTitles, ElementsAre("Malik Editörü"));
    EXPECT_THAT(user.reportLines, ElementsAre("MALIK tablosunda BAGIS sütunu yok; editörde gösterilmiyor.",
                                              "MALIK tablosunda NEREDEN sütunu yok; editörde gösterilmiyor."));
}

TEST_F(OwnerDialogs, EditsAreStoredWhateverClosesTheEditor)
{
    EXPECT_FALSE(Edit("1/1", [&] {
        // The apostrophe would end a text literal if the value were pasted into the statement.
        Type("Adı", 0, "O'Şen");
        PressEnter();
        // Return stores the value and goes on to the next field of the same owner.
        EXPECT_EQ(Grid().currentIndex(), Cell("Soyadı", 0));
        // Chosen by its text and stored by its code, which is 2.
        qobject_cast<QComboBox*>(OpenCell("Malik Tipi", 0))->setCurrentText("Tüzel kişi");
        Type("Doğum Tarihi", 0, "23.04.1961");
        // Opening this cell commits the date typed before it. This text itself is dropped by the
        // cancel button, so the second owner stays "Gül".
        Type("Adı", 1, "Vazgeçilen");
        EXPECT_EQ(Cell("Malik Tipi", 0).data().toString(), "Tüzel kişi");
        EXPECT_EQ(Cell("Doğum Tarihi", 0).data().toString(), "23.04.1961");
        Click("btnCancelEdit");
        Click("btnInsert");
        EXPECT_EQ(Counter(), "3/3");
        // Left open on purpose: closing the window has to commit it.
        Type("Adı", 2, "Yeni");
    }));
    // The new row has the parcel's key and the 77 given to Edit, while the rows that were there
    // keep their empty OBJECTID.
    EXPECT_THAT(Stored("ADAPARSEL, ADI, MALIKTIP, DOGTARIHI, OBJECTID"),
                ElementsAre("1/1|O'Şen|2|1961-04-23 00:00:00|", "1/2|İsmail|||", "1/1|Gül|||", "1/1|Yeni|||77"));
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(OwnerDialogs, ARefusedValueOrRowIsNeverTakenForStored)
{
    // Makes the database refuse each update of an owner, with a text that can be recognised in the
    // message.
    db.Execute("CREATE TRIGGER T BEFORE UPDATE ON MALIK BEGIN SELECT raise(ABORT, 'olmaz'); END");
    EXPECT_FALSE(Edit("1/1", [&] {
        // Not a number, so it is refused before it gets to the database, and the cursor stays in
        // the cell to correct it.
        Type("Hisse Payı", 0, "bir");
        PressEnter();
        EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("HISSEN")));
        EXPECT_EQ(Grid().currentIndex(), Cell("Hisse Payı", 0));

        Type("Hisse Payı", 0, "3");
        // Going to the other owner first stores the changed one. The trigger refuses that, so the
        // grid has to stay in column 0.
        Grid().setCurrentIndex(Cell("Adı", 1));
        EXPECT_EQ(Grid().currentIndex().column(), 0);
        // Tries to store once more and is refused again. The window closes nevertheless, but the
        // answer of Edit is false, so the caller does not take the edit for stored.
        Click("OkButton");
        EXPECT_FALSE(window_->isVisible());
    }));
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("olmaz"), HasSubstr("olmaz")));
}

TEST_F(OwnerDialogs, TheLastOwnerIsDeletedAndTheFirstTypedIn)
{
    EXPECT_TRUE(Edit("1/2", [&] {
        // The question comes up inside the click on btnDelete, which returns only after the
        // answer, so the answer has to be queued first.
        QTimer::singleShot(0, &messages, [] {
            for (QAbstractButton* button :
                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons())
                if (button->text() == "Evet")
                    button->click();
        });
        Click("btnDelete");
        EXPECT_EQ(Counter(), "0/0");
        // There is no owner left at this point, and typing into the empty first column creates
        // one.
        Type("Adı", 0, "Ümit");
        Click("OkButton");
    }));
    EXPECT_THAT(Stored("ADI", "ADAPARSEL = '1/2'"), ElementsAre("Ümit"));
}

TEST_F(OwnerDialogs, TheShareButtonChecksWhatWasJustTyped)
{
    // The check behind the button gets the owner service from the host.
    host.SetOwnerService(service);
    Texts shown;
    Edit("1/1", [&] {
        // The shares are 1/2 and 1/4. With the second denominator changed to 2 they add up to 1,
        // so the result is right only if the value still in the open editor is stored before the
        // check.
        Type("Hisse Paydası", 1, "2");
        // Queued before the click, because the report is a window within the editor's window.
        // Afterwards window_ is the editor again, which Counter needs.
        InNextWindow([&] {
            shown.push_back(Find<QAbstractItemView>().model()->index(0, 0).data().toString().toStdString());
        });
        Click("cxButton1");
        EXPECT_EQ(Counter(), "2/2");
    });
    EXPECT_THAT(shown, ElementsAre("1/1            : TAMAM "));
}

TEST_F(OwnerDialogs, TheShareReportGivesTheChosenParcelsWholeKey)
{
    // A key with spaces in it: cutting the chosen line at its first space would give only "1". The
    // single share of 1/3 shows as 0.33333.
    Insert("('1 / 2', 'Cem', 1, 3)");
    InNextWindow([&] {
        auto& lines = Find<QTreeWidget>();
        ASSERT_EQ(lines.topLevelItem(0)->text(0).toStdString(), "1 / 2          : toplam hisse      0.33333");
        lines.setCurrentItem(lines.topLevelItem(0));
        qobject_cast<QDialog*>(window_)->accept();
    });
    EXPECT_EQ(service->ShowShareReport(""), "1 / 2");
}

TEST_F(OwnerDialogs, TheSearchNarrowsAsOneTypes)
{
    TMalikRecord found{};
    InNextWindow([&] {
        EXPECT_THAT(FoundNames(), ElementsAre("Işıl", "İsmail", "Gül"));
        // Turkish letters keep their dots when case is ignored: "is" matches İsmail but not Işıl,
        // and "ış" below does the reverse.
        QTest::keyClicks(&Find<QLineEdit>("edAdi"), "is");
        EXPECT_THAT(FoundNames(), ElementsAre("İsmail"));
        Find<QLineEdit>("edAdi").setText("ış");
        EXPECT_THAT(FoundNames(), ElementsAre("Işıl"));
        Find<QLineEdit>("edAdi").clear();
        // Leaves Işıl and Gül, so the row with index 1 is Gül.
        Find<QLineEdit>("edParselNo").setText("1/1");
        const QPoint second = Grid().visualRect(Grid().model()->index(1, 1)).center();
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, second);
        // A double click chooses the owner and closes the window, without OkButton.
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, second);
    });
    EXPECT_TRUE(service->SearchOwner(found));
    EXPECT_EQ(found.ADI, "Gül");
}

TEST_F(OwnerDialogs, AnEmptyOrFailedSearchChoosesNobody)
{
    TMalikRecord found{};
    InNextWindow([&] {
        // As part of a statement this would match every row; as a value it matches no name.
        Find<QLineEdit>("edAdi").setText("' OR ''='");
        EXPECT_THAT(FoundNames(), IsEmpty());
        // Clearing the field starts a new query, which now fails for want of the table. It must
        // give one message and leave no row to choose, so OK returns nobody.
        db.Execute("DROP TABLE MALIK");
        Find<QLineEdit>("edAdi").clear();
        Click("OkButton");
    });
    EXPECT_FALSE(service->SearchOwner(found));
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith("2\tMalik sorgusu aç işleminde hata:  Tablo bulunamadı")));
}

} // namespace
} // namespace mv::test
