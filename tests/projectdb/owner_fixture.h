#pragma once

#include "mvcontrol/projectdb/owner_service.h"
#include "tests/support/module_test.h"

namespace mv::test {

using Texts = std::vector<std::string>;

// An owner service on a new, empty database, and a second connection to see what it really stored.
class OwnerFixture : public ModuleTest {
protected:
    OwnerFixture() { EXPECT_TRUE(service->CreateDatabase()); }

    void Insert(const std::string& rows)
    {
        db.Execute("INSERT INTO MALIK (ADAPARSEL, ADI, HISSEN, HISSED) VALUES " + rows);
    }

    // Each row's values, with "|" between them.
    Texts Stored(const std::string& columns, const std::string& where = "1")
    {
        platform::Dataset rows(db);
        rows.Open("SELECT " + columns + " FROM MALIK WHERE " + where + " ORDER BY MALIKID");
        Texts texts(rows.RecordCount());
        for (std::size_t row = 0; row < texts.size(); ++row)
            for (std::size_t column = 0; column < rows.FieldDefs().size(); ++column)
                texts[row].append(column > 0, '|').append(platform::TextOf(rows.ValueAt(row, column)));
        return texts;
    }

    const std::string file = InSandbox("a;b='c'/Proje.MDB");
    Ref<TMorvatMalikUtils> service = MakeRef<TMorvatMalikUtils>(InSandbox("a;b='c'/Proje.MVZ"));
    platform::Connection db{platform::ConnectionStringOf(file)};
};

} // namespace mv::test
