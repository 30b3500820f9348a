#pragma once

#include "mvcontrol/lib/interfaced_object.h"
#include "mvcontrol/projectdb/owner_list.h"
#include "mvcontrol/projectdb/share_check.h"
#include "platform/database/dataset.h"
#include "sdk/owners.h"

namespace mv {

// The owners of a project's parcels, in the database beside the project file.
class TMorvatMalikUtils final : public Interfaced<IMorvatMalikUtils> {
public:
    // Opens nothing.
    explicit TMorvatMalikUtils(const ShortText& projectPath);

    bool EditParcelOwners(std::int32_t tag, WindowHandle parent, const ShortText& parcelKey,
                          const ShortText& objectId) noexcept override;
    bool SearchOwner(TMalikRecord& record) noexcept override;
    bool OpenDatabase() noexcept override;
    void CloseDatabase() noexcept override;
    Ref<IMorvatMalik> NewOwner(const TMalikRecord& record) noexcept override;
    Ref<IMorvatMalikList> NewOwnerList() noexcept override;
    Ref<IMorvatMalikList> GetOwnersOfObject(const ShortText& objectId, double weight) noexcept override;
    Ref<IMorvatMalikList> GetOwnersOfParcel(const ShortText& parcelKey, double weight) noexcept override;
    bool MergeOwners(IMorvatMalikList* owners, const ShortText& newParcelKey, double area,
                     bool bySameOwner) noexcept override;
    bool SplitOwners(IMorvatMalikList* owners, IRolvexStringList* parcels,
                     std::int32_t reserved) noexcept override;
    ShortText ShowShareReport(const ShortText& parcelKey) noexcept override;
    bool ExecuteSQL(WideView statement) noexcept override;
    // Shows a failure, and then gives an empty list.
    Ref<IMorvatReportList> CheckShares(const ShortText& parcelKey) noexcept override;
    bool CopyOwners(IMorvatMalikList* owners, const ShortText& parcelKey) noexcept override;
    bool OpenParcelOwners(const ShortText& parcelKey, const ShortText& objectId) noexcept override;

    // CheckShares for a caller that must tell an unreadable database from a clean one: a failure to read the
    // owners is thrown as OwnersUnreadable. Each line keeps its parcel's key.
    std::vector<ShareLine> CheckSharesOrThrow(const ShortText& parcelKey);
    // Connects to the database, which must exist, and throws what keeps it from opening. Makes and changes
    // nothing.
    void ConnectOrThrow() { connection_.Open(); }

    // Makes the file and the owner tables when they are missing.
    bool CreateDatabase() noexcept;
    ShortText GetOwnerDBFileName() const;

private:
    void OpenOwnerTables();
    bool SelectParcelOwners(const ShortText& parcelKey);
    bool SelectObjectOwners(const ShortText& objectId);
    Ref<IMorvatMalikList> ListOwners(bool (TMorvatMalikUtils::*select)(const ShortText&), const ShortText& key,
                                     double weight);
    void OwnerNewRecord(platform::Dataset& dataset) const;
    void AppendOwners(const OwnerRecords& records);

    ShortText projectPath_;
    double shareCorrection_;
    platform::Connection connection_;
    platform::Dataset owners_{connection_};
    platform::Dataset ownerTypes_{connection_};
    platform::Dataset query_{connection_};

    // What a new row of `owners_` begins with.
    ShortText parcelKey_;
    ShortText objectId_;
};

} // namespace mv
