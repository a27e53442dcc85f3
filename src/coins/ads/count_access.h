#pragma once

#include "model/model_lifetime.h"

#include <string>

namespace lt {

/// The stored counters that pace advertisements and the question that asks for a rating.
class CountAccess {
public:
    struct CounterAccessType {
        std::string countername; ///< its key in the preferences
        bool repeat = false;
        bool byfirst = false;   ///< the first showing has happened
        int startoffset = 0;    ///< the occasions that pass before the first showing
        int maxstepcounter = 0; ///< every so many occasions after it
        int iscounter = 0;

        void fields(auto& field) {
            field("countername", countername);
            field("repeat", repeat);
            field("byfirst", byfirst);
            field("startoffset", startoffset);
            field("maxstepcounter", maxstepcounter);
            field("iscounter", iscounter);
        }

        /// The counter stored under this name; without one, this counter, which is stored at once.
        CounterAccessType Load() const;
        void Save() const;
        /// Counts an occasion and tells whether a showing is due. `first` learns whether it is the first.
        bool CounterShow(bool& first);
        bool NotNullSteper() const;
        /// For what is shown at every occasion.
        bool CounterShowTrue() const { return true; }
    };

    static inline CountAccess* Instance = nullptr;
    static CountAccess& Build() { return ModelLifetime::build(Instance); }

    CountAccess();
    ~CountAccess();

    CounterAccessType adsBanner;
    CounterAccessType adsOpen;
    CounterAccessType adsInter;
    CounterAccessType qrate;

    /// Of the question that asks for a rating.
    static bool isQuestionNotComplete();
    static void setQuestionComplete();
};

} // namespace lt
