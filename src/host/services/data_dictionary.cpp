#include "host/services/services.h"

#include <algorithm>
#include <span>

namespace mv::host {

namespace {

// A table whose rows give the texts for the codes of a column.
struct LookupEntry {
    WideView table, keyField, listField;
};

struct ColumnEntry {
    WideView name, caption;
    TFieldType type;
    const LookupEntry* lookup = nullptr;
};

struct TableEntry {
    WideView name;
    std::span<const ColumnEntry> columns;
};

constexpr LookupEntry kOwnerTypes{u"LOOKUP_MALIK_TIP", u"ID", u"ACIKLAMA"};

constexpr ColumnEntry kOwnerColumns[] = {
    {u"MALIKID", u"Malik No", ftAutoInc},
    {u"ADAPARSEL", u"Ada / Parsel", ftString},
    {u"ADI", u"Adı", ftString},
    {u"SOYADI", u"Soyadı", ftString},
    {u"BABAADI", u"Baba Adı", ftString},
    {u"CINSIYETI", u"Cinsiyeti", ftString},
    {u"HISSEN", u"Hisse Payı", ftInteger},
    {u"HISSED", u"Hisse Paydası", ftInteger},
    {u"TCKIMLIK", u"Tc Kimlik No", ftString},
    {u"VERGIDR", u"Vergi Dairesi", ftString},
    {u"VERGINO", u"Vergi No", ftString},
    {u"DOGYERI", u"Doğum Yeri", ftString},
    {u"DOGTARIHI", u"Doğum Tarihi", ftDateTime},
    {u"ACIKLAMA", u"Açıklama", ftString},
    {u"OBJECTID", u"Obje No", ftInteger},
    {u"ORGID", u"Özgün Kayıt No", ftInteger},
    {u"MALIKTIP", u"Malik Tipi", ftInteger, &kOwnerTypes},
    {u"HISSETIP", u"Hisse Tipi", ftInteger},
    {u"KIMDEN", u"Kimden", ftInteger},
    {u"ISTIRAKID", u"İştirak No", ftInteger},
    {u"BAGIS", u"Bağış", ftFloat},
    {u"NEREDEN", u"Nereden", ftString},
};

constexpr ColumnEntry kOwnerTypeColumns[] = {{kOwnerTypes.keyField, u"Kod", ftInteger},
                                             {kOwnerTypes.listField, u"Açıklama", ftString}};

constexpr TableEntry kTables[] = {{u"MALIK", kOwnerColumns}, {kOwnerTypes.table, kOwnerTypeColumns}};

bool SameName(WideView a, WideView b)
{
    return SameAsciiText(ToUtf8(a), ToUtf8(b));
}

class Field final : public Implements<IDataField> {
public:
    Field(WideView table, WideView name) : table_(table), name_(name) {}

private:
    Status GetName(WideString& name) noexcept override
    {
        return Guard([&] { name = name_; });
    }
    Status GetTableName(WideString& name) noexcept override
    {
        return Guard([&] { name = table_; });
    }

    WideView table_, name_;
};

class DataColumn final : public Implements<IDataColumn, IDataLookup> {
public:
    explicit DataColumn(const ColumnEntry& entry) : entry_(entry) {}

private:
    Status GetName(WideString& name) noexcept override
    {
        return Guard([&] { name = entry_.name; });
    }
    Status GetCaption(WideString& caption) noexcept override
    {
        return Guard([&] { caption = entry_.caption; });
    }
    Status GetDataType(TFieldType& type) noexcept override
    {
        return Guard([&] { type = entry_.type; });
    }
    Status GetLookup(Ref<IDataLookup>& lookup) noexcept override
    {
        return Guard([&] { lookup = Ref<IDataLookup>(this); });
    }
    Status GetIsLookup(bool& set) noexcept override
    {
        return Guard([&] { set = entry_.lookup != nullptr; });
    }
    Status GetKeyField(Ref<IDataField>& field) noexcept override
    {
        return Guard([&] { field = LookupField(&LookupEntry::keyField); });
    }
    Status GetListField(Ref<IDataField>& field) noexcept override
    {
        return Guard([&] { field = LookupField(&LookupEntry::listField); });
    }

    Ref<Field> LookupField(WideView LookupEntry::*name) const
    {
        return entry_.lookup ? MakeRef<Field>(entry_.lookup->table, entry_.lookup->*name) : nullptr;
    }

    const ColumnEntry& entry_;
};

class DataTable final : public Implements<IDataTable, IDataColumnCollection> {
public:
    explicit DataTable(const TableEntry& entry) : columns_(entry.columns) {}

private:
    Status GetColumns(Ref<IDataColumnCollection>& columns) noexcept override
    {
        return Guard([&] { columns = Ref<IDataColumnCollection>(this); });
    }
    Status GetItem(std::int32_t index, Ref<IDataColumn>& column) noexcept override
    {
        return Guard([&] { column = MakeRef<DataColumn>(At(columns_, index)); });
    }
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(columns_.size()); });
    }

    std::span<const ColumnEntry> columns_;
};

class OwnerSource final : public Implements<IDataSource, IDataSchema, IDataTableCollection> {
    Status GetSchema(Ref<IDataSchema>& schema) noexcept override
    {
        return Guard([&] { schema = Ref<IDataSchema>(this); });
    }
    Status GetTables(Ref<IDataTableCollection>& tables) noexcept override
    {
        return Guard([&] { tables = Ref<IDataTableCollection>(this); });
    }
    Status FindByName(WideView name, Ref<IDataTable>& table) noexcept override
    {
        return Guard([&] {
            const auto found =
                std::ranges::find_if(kTables, [&](auto& entry) { return SameName(entry.name, name); });
            table = found == std::end(kTables) ? nullptr : MakeRef<DataTable>(*found);
        });
    }
};

// There is one project with one model, so one object plays them all.
class DataProject final : public Implements<IDataProjectManager, IDataProject, IDataModel, IDataSourceCollection> {
    Status GetProject(Ref<IDataProject>& project) noexcept override
    {
        return Guard([&] { project = Ref<IDataProject>(this); });
    }
    Status GetDataModel(Ref<IDataModel>& model) noexcept override
    {
        return Guard([&] { model = Ref<IDataModel>(this); });
    }
    Status GetDataSources(Ref<IDataSourceCollection>& sources) noexcept override
    {
        return Guard([&] { sources = Ref<IDataSourceCollection>(this); });
    }
    Status FindByName(WideView name, Ref<IDataSource>& source) noexcept override
    {
        return Guard([&] { source = SameName(name, kOwnerDataSource) ? sources_.front() : nullptr; });
    }
    Status GetItem(std::int32_t index, Ref<IDataSource>& source) noexcept override
    {
        return Guard([&] { source = At(sources_, index); });
    }
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(sources_.size()); });
    }

    std::array<Ref<IDataSource>, 1> sources_{MakeRef<OwnerSource>()};
};

} // namespace

Ref<IDataProjectManager> NewDataProjectManager()
{
    return MakeRef<DataProject>();
}

} // namespace mv::host
