// A table indexed by whole-foot depth (a tip depth in feet) that grows as it is written.
// Reading an index that was never written gives the table's fill value; a negative index is
// never stored (no shaft has its tip above the ground surface).
#pragma once

#include <cstddef>
#include <vector>

namespace vorlan::engine {

template <typename T> class DepthTable {
public:
    DepthTable() = default;
    explicit DepthTable(T fill) : fill_(fill) {}

    void set(int index, T value) {
        if (index < 0) {
            return;
        }
        const auto i = static_cast<std::size_t>(index);
        if (i >= values_.size()) {
            values_.resize(i + 1, fill_);
            written_.resize(i + 1, false);
        }
        values_[i] = value;
        written_[i] = true;
    }
    T at(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < values_.size()
                   ? values_[static_cast<std::size_t>(index)]
                   : fill_;
    }
    // The index was written in this table.
    bool holds(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < written_.size() &&
               written_[static_cast<std::size_t>(index)];
    }
    // One past the deepest index written (0 when empty).
    int size() const { return static_cast<int>(values_.size()); }

private:
    T fill_{};
    std::vector<T> values_;
    std::vector<bool> written_;
};

} // namespace vorlan::engine
