/*
 * Keeps counters in the preferences and decides from them at which occasions something is due.
 * Construction loads each by its name or, where no sound record is found, stores the defaults.
 * CounterShow() saves after every occasion, and the destructor flushes the preferences.
 */
#include "coins/ads/count_access.h"

#include "model/storage/stored_record.h"

#include <cstdint>

namespace lt {

namespace {

constexpr const char* questionKey = "questionrate";

} // namespace

CountAccess::CounterAccessType CountAccess::CounterAccessType::Load() const {
    // A counter under another name would be saved over whatever has that key.
    const auto sound = [this](const CounterAccessType& stored) {
        // A stored INT32_MAX would overflow at the + 1 in NotNullSteper().
        return stored.countername == countername && stored.maxstepcounter >= 0 && stored.iscounter < INT32_MAX;
    };
    if (const auto stored = loadRecord<CounterAccessType>(countername, sound))
        return *stored;
    Save();
    return *this;
}

void CountAccess::CounterAccessType::Save() const {
    storeRecord(countername, *this);
}

bool CountAccess::CounterAccessType::CounterShow(bool& first) {
    // With an offset of 3, a step of 5 and `repeat`, as qrate has, three occasions pass and the
    // fourth is the first showing. The count restarts at 0, four more pass, and the ninth is due,
    // then the fourteenth.
    first = !byfirst && iscounter >= startoffset;
    const bool due = first || (byfirst && NotNullSteper());
    if (!due)
        ++iscounter;
    else if (first || repeat)
        iscounter = 0;
    byfirst = byfirst || first;
    Save();
    return due;
}

bool CountAccess::CounterAccessType::NotNullSteper() const {
    // A step of 0 makes every occasion due; it is tested first because a remainder by zero is
    // undefined.
    return maxstepcounter == 0 || (iscounter + 1) % maxstepcounter == 0;
}

CountAccess::CountAccess()
    : adsBanner(CounterAccessType{.countername = "adsbannercount"}.Load()),
      adsOpen(CounterAccessType{.countername = "adsopencount"}.Load()),
      adsInter(CounterAccessType{.countername = "adsintercount"}.Load()),
      qrate(CounterAccessType{.countername = "qrate", .repeat = true, .startoffset = 3, .maxstepcounter = 5}.Load()) {}

CountAccess::~CountAccess() {
    preferences().flush();
}

bool CountAccess::isQuestionNotComplete() {
    return preferences().getInt(questionKey) == 0;
}

void CountAccess::setQuestionComplete() {
    preferences().setInt(questionKey, 1);
    // Flushed at once, because a process that is killed never runs the destructor.
    preferences().flush();
}

} // namespace lt
