/*
 * Writes a set of totals as one XML element, and reads the received counterpart into a copy of the
 * computed set, so that both sides hold the same properties. ReadReceivedValues sets the copy to
 * 0, finds the element's text in the file and loads it. A file or element that cannot be had ends
 * in a warning and zeros, while a value that is no number throws.
 */
#include "mvcontrol/appcheck/checks/values_file.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/projectdb/stored_values.h"
#include "mvcontrol/resources/strings.h"
#include "platform/locale.h"
#include "platform/markup/xml.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <cmath>

namespace mv {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestFixedExponent = -5;

std::string WithoutTrailingZeros(std::string number)
{
    // A number without a point is returned as it is, since its zeros count: "1500" must not become
    // "15".
    const std::size_t point = number.find('.');
    if (point == std::string::npos)
        return number;
    const std::size_t last = number.find_last_not_of('0');
    // If only zeros follow the point, the point goes too: "100.000" becomes "100", while
    // "1500.2500" keeps its point, which then becomes the user's separator.
    number.erase(last == point ? point : last + 1);
    return last == point ? number : number.replace(point, 1, platform::DecimalSeparator());
}

double NumberIn(const platform::XmlNode& element)
{
    // An element with children is refused even if it also has text.
    const auto number = element.Children().empty() ? platform::ParseNumber(element.Text()) : std::nullopt;
    if (!number)
        throw Error(fmt::format("({})Error Processing XML - {}", strings::kNotANumber(ShortText(element.Text())),
                                element.Name()));
    return *number;
}

void SetProperties(std::vector<PublishedValue>& properties, const platform::XmlNode& element)
{
    // Children of unknown name are ignored, and of two with the same name the last one wins.
    for (const platform::XmlNode& child : element.Children())
        for (PublishedValue& property : properties)
            if (SameAsciiText(child.Name(), property.name))
                property.value = NumberIn(child);
}

struct ReceivedElement {
    WideString text;
    std::optional<std::string> whyNone;
};

// Each reader would tell a fault, and neither of the file's name nor of what follows. A file that is not there, or
// that lacks the element, they pass over in silence, and its zeros would then be compared as if received.
ReceivedElement ElementOf(std::string_view fileName, const std::string& name)
{
    if (!platform::FileExists(fileName))
        return {{}, strings::kReceivedFileMissing()};
    if (std::optional<std::string> fault = XmlFileFault(fileName))
        return {{}, std::move(fault)};
    // The name is tried first as an element within the file, then as its root.
    WideString text = XmlElementFromFile(fileName, name);
    if (text.empty())
        text = XmlRootFromFile(fileName, name);
    if (text.empty())
        return {{}, strings::kReceivedElementMissing(name)};
    return {std::move(text), std::nullopt};
}

} // namespace

void TXMLObject::SaveToFile(std::string_view fileName) const
{
    // Sorting a copy leaves the order of the properties, and so of whatever is shown from them,
    // unchanged.
    std::vector<PublishedValue> sorted = properties;
    std::ranges::sort(sorted, {}, [](const PublishedValue& property) { return AsciiUpper(property.name); });

    std::string xml = fmt::format("<{}>", elementName);
    for (const PublishedValue& property : sorted)
        xml += fmt::format("<{0}>{1}</{0}>\r\n", property.name, GeneralNumberText(property.value));
    xml += fmt::format("</{}>", elementName);
    platform::WriteFile(fileName, Utf8ToAnsi(xml));
}

void TXMLObject::LoadFromXML(WideView text)
{
    platform::XmlDocument document;
    document.LoadFragment(ToUtf8(text));
    // Only the first element that has the right name and no attributes is read. Without one the
    // values stay as they were.
    for (const platform::XmlNode& element : document.TopElements())
        if (SameAsciiText(element.Name(), elementName) && !element.HasAttributes())
            return SetProperties(properties, element);
}

ReceivedValues ReadReceivedValues(const TXMLObject& computed, std::string_view fileName)
{
    ReceivedValues received{computed};
    // LoadFromXML leaves unmentioned properties alone, so a computed value left in the copy would
    // later match itself.
    for (PublishedValue& property : received.values.properties)
        property.value = 0;

    const ReceivedElement element = ElementOf(fileName, received.values.elementName);
    if (element.whyNone) {
        UtilityMessageDlgLines(MessageKind::Warning, strings::kReceivedValuesUnreadable(fileName),
                               *element.whyNone);
        return received;
    }
    received.values.LoadFromXML(element.text);
    received.read = true;
    return received;
}

std::string GeneralNumberText(double value)
{
    if (value == 0)
        return "0";
    // Rounding may carry into the next power of ten, so the exponent is taken from the rounded number.
    const std::string scientific = fmt::format("{:.{}E}", value, kSignificantDigits - 1);
    const std::size_t mark = scientific.find('E');
    // For 1500.25 the exponent is 3, so 14 - 3 = 11 decimals are printed and the trailing zeros
    // dropped. 999999999999999.9 rounds up to exponent 15, which would ask for -1 decimals, and so
    // becomes "1E15".
    const int exponent = std::stoi(scientific.substr(mark + 1));
    if (exponent < kSmallestFixedExponent || exponent >= kSignificantDigits)
        return fmt::format("{}E{}", WithoutTrailingZeros(scientific.substr(0, mark)), exponent);
    return WithoutTrailingZeros(fmt::format("{:.{}f}", value, kSignificantDigits - 1 - exponent));
}

double RoundRatio(double ratio)
{
    constexpr double kSteps = 1e7;
    const double rounded = std::nearbyint(ratio * kSteps) / kSteps;
    // A huge ratio can overflow when multiplied by the steps; it is then returned unrounded.
    return std::isfinite(rounded) ? rounded : ratio;
}

} // namespace mv
