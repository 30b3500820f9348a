/*
 * Walks from the host's project manager through project and data model to the data sources, and
 * looks up tables and captions there. Each step is taken only if the one before gave an object, so
 * a host without a project or model ends in null, which the lookups treat as having no sources.
 */
#include "mvcontrol/projectdb/dictionary.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

namespace {

// Null when the host has no dictionary.
Ref<IDataSourceCollection> DataSources()
{
    const auto manager = GetDataProjectManager();
    const auto project = manager ? Ask(*manager, &IDataProjectManager::GetProject) : nullptr;
    const auto model = project ? Ask(*project, &IDataProject::GetDataModel) : nullptr;
    return model ? Ask(*model, &IDataModel::GetDataSources) : nullptr;
}

} // namespace

bool HasIKDataSource()
{
    const auto sources = DataSources();
    return sources && Ask(*sources, &IDataSourceCollection::FindByName, kOwnerDataSource);
}

Ref<IDataTable> FindDataTable(const ShortText& name)
{
    const auto sources = DataSources();
    // Without sources the count is 0, so the loop that dereferences them is not entered.
    const std::int32_t count = sources ? Ask(*sources, &IDataSourceCollection::GetCount) : 0;
    // The order of the sources matters: when two have a table of this name, the lower index wins.
    for (std::int32_t i = 0; i < count; ++i) {
        const auto schema = Ask(*Ask(*sources, &IDataSourceCollection::GetItem, i), &IDataSource::GetSchema);
        if (auto table =
                Ask(*Ask(*schema, &IDataSchema::GetTables), &IDataTableCollection::FindByName, name.Wide()))
            return table;
    }
    return nullptr;
}

ShortText GetColumnCaption(IDataColumn& column)
{
    const WideString caption = Ask(column, &IDataColumn::GetCaption);
    return ShortText(caption.empty() ? Ask(column, &IDataColumn::GetName) : caption);
}

} // namespace mv
