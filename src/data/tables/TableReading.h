/*
 * Turns JSON lists into rows and checks them while a table is read, so that a bad table stops at
 * the throw and is never returned.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/runtime/Json.h"

// What the tables' readers share. A failed check throws an error that names the file and the field.
namespace TableReading {

inline void Check(const engine::Json& place, bool holds, std::string_view problem) {
    if (!holds) place.Fail(problem);
}

template <class Row>
std::vector<Row> ReadList(const engine::Json& json, Row (*readRow)(const engine::Json&)) {
    std::vector<Row> rows;
    for (const engine::Json& item : json.Items()) rows.push_back(readRow(item));
    return rows;
}

void CheckRising(const engine::Json& place, const auto& rows, auto field) {
    Check(place, !rows.empty(), "must not be empty");
    // Looks for a neighbouring pair that falls or stays equal, so 0, 10, 10 fails as well as 0,
    // 10, 5.
    Check(place, std::ranges::adjacent_find(rows, std::greater_equal{}, field) == rows.end(),
          "must rise from row to row");
}

void CheckDistinct(const engine::Json& place, const auto& rows, auto field) {
    std::set<int> seen;
    // The insert reports false for a value already seen; the cast lets enum fields and plain ids
    // share one set.
    for (const auto& row : rows) Check(place, seen.insert(static_cast<int>(row.*field)).second, "holds one row twice");
}

}  // namespace TableReading
