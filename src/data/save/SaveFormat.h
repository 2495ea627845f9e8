#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/save/BaseRoamingData.h"

// The text of the save file: compact JSON in which every field has a two-digit key, fixed for each kind of record.
class SaveFormat {
public:
    // The text is not JSON, or holds a value of the wrong kind.
    class Error : public std::runtime_error {
        using runtime_error::runtime_error;
    };

    static std::string Write(const BaseRoamingData& root);
    // Unknown keys are ignored, missing and null ones keep their defaults, and values out of range are repaired.
    static BaseRoamingData Read(std::string_view text);

private:
    template <class Record, class Visit>
    static void VisitFields(Record& record, Visit visit);
    struct Reader;
    struct Writer;

    static void Repair(BaseRoamingData& root);
};
