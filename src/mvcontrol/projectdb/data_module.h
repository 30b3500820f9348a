#pragma once

#include "platform/database/dataset.h"
#include "sdk/short_string.h"

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// The project database, with a dataset for each of its tables. A failure in OpenDB, OpenTables or NewTableObject
// goes to the host's status report and is not thrown.
class TdmMap {
public:
    // An empty path is the database of the host's project. A missing file gives false and changes nothing.
    bool OpenDB(const ShortText& path);
    bool OpenTables();
    void CloseTables();
    bool TablesOpen() const { return tablesOpen_; }

    // Appends a row made of lines "name=value", where the value "~" is NULL. Gives the text of the new row's key
    // field; empty after a failure.
    static std::string NewTableObject(platform::Dataset& dataset, std::string_view keyField,
                                      const std::vector<std::string>& lines = {});

    // Empty when there is no host.
    static ShortText GetProjectDBName();

    platform::Connection conMap;
    platform::Dataset qTemp{conMap};

    platform::Dataset dstParcel{conMap};
    platform::Dataset dstYapi{conMap};
    platform::Dataset dstIrtifak{conMap};
    platform::Dataset dstYKN{conMap};
    platform::Dataset dstMalik{conMap};
    platform::Dataset dstMVPARINFO{conMap};
    platform::Dataset dstParselTip{conMap};
    platform::Dataset dstParselNitelik{conMap};
    platform::Dataset dstParselDurum{conMap};
    platform::Dataset dstItirazNedeni{conMap};
    platform::Dataset dstItirazDurumu{conMap};
    platform::Dataset dstYakitTuru{conMap};
    platform::Dataset dstIsinmaTuru{conMap};
    platform::Dataset dstIrtifakTip{conMap};
    platform::Dataset dstYKNNitelik{conMap};
    platform::Dataset dstYKNTesisDurumu{conMap};
    platform::Dataset dstYKNUretenKurum{conMap};
    platform::Dataset dstYKNTip{conMap};
    platform::Dataset dstYKNDerece{conMap};
    platform::Dataset dstYKNZeminDurumu{conMap};
    platform::Dataset dstYKNOlcuYontemi{conMap};
    platform::Dataset dstMalikTip{conMap};
    platform::Dataset dstTescil{conMap};
    platform::Dataset dstTasinmazCins{conMap};
    platform::Dataset dstTasinmazAnaCins{conMap};
    platform::Dataset dstTasinmazNitelik{conMap};
    platform::Dataset dstTasinmazAltNitelik{conMap};
    platform::Dataset dstTasinmazMalzeme{conMap};
    platform::Dataset dstTasinmazMulkiyet{conMap};
    platform::Dataset dstParselCins{conMap};
    platform::Dataset dstAda{conMap};
    platform::Dataset dstMahalle{conMap};
    platform::Dataset dstPKN{conMap};
    platform::Dataset dstSinirlar{conMap};
    platform::Dataset dstPKNUretimYontemi{conMap};
    platform::Dataset dstSerhBeyan{conMap};

private:
    bool tablesOpen_ = false;
};

} // namespace mv
