// What a result form shows and its report prints.
#pragma once

#include <string>
#include <vector>

namespace mv {

enum class RowImage { None, Differs, Matches };

struct ResultRow {
    std::vector<std::string> cells;
    RowImage image = RowImage::None;
    std::vector<ResultRow> children;
};

using ResultRows = std::vector<ResultRow>;

struct ResultColumn {
    std::string caption;
    bool rightAligned = false;
};

std::string TotalText(double total);
std::string DifferenceText(double difference);
RowImage ImageOf(double difference);

} // namespace mv
