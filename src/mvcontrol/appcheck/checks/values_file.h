// An application's totals, and the XML in which they are computed here and received from the host's tools.
#pragma once

#include "mvcontrol/resources/table_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct PublishedValue {
    enum class Kind { Total, Ratio };

    std::string_view name;
    double value;
    TableText caption;
    Kind kind = Kind::Total;
};

struct TXMLObject {
    std::string elementName;
    std::vector<PublishedValue> properties;

    void SaveToFile(std::string_view fileName) const;
    // What the text does not mention keeps its value. Throws for a value that is no number in the user's locale.
    void LoadFromXML(WideView text);
};

struct ReceivedValues {
    TXMLObject values;
    bool read = false; // false when the file was missing, not well-formed or without the element
};

// The same properties as a metadata file records them; 0 for those that it lacks. When none could be read, all
// are 0, and a warning has named the file and said why.
ReceivedValues ReadReceivedValues(const TXMLObject& computed, std::string_view fileName);

// At most 15 significant digits, with the user's decimal separator: "1500,25", "1E-7". The value must be finite.
std::string GeneralNumberText(double value);

// To 7 decimals, halves to even.
double RoundRatio(double ratio);

} // namespace mv
