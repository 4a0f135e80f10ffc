// The toolkit's fixed tables: the control and pop-up tables and the arrays inside records.
// Every subscript is checked. An index outside the table is a runtime failure that names the
// line of the subscript; if the failure handler returns, the access lands on a blank scratch
// element, so nothing outside the table is ever read or written.
#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <source_location>

namespace vantix {

// An index together with the place where it was written.
struct TableIndex {
  std::int64_t value;
  std::source_location where;
  template <std::integral I>
  TableIndex(I v, std::source_location w = std::source_location::current())  // NOLINT: implicit
      : value(static_cast<std::int64_t>(v)), where(w) {}
};

// Reports a refused index through the runtime's failure handler.
void report_bad_index(std::int64_t index, std::int64_t size, const std::source_location& where);

// A blank element for a refused access; cleared at every use.
template <class T>
T& scratch_element() {
  static T scratch{};
  scratch = T{};
  return scratch;
}

// A heap table allocated once, value-initialised ("zero-filled").
template <class T>
class Table {
 public:
  T& operator[](TableIndex i) {
    if (i.value >= 0 && i.value < size_) [[likely]] return items_[i.value];
    report_bad_index(i.value, size_, i.where);
    return scratch_element<T>();
  }
  const T& operator[](TableIndex i) const { return const_cast<Table&>(*this)[i]; }

  // `count` records, and `reserve` more beyond them that are out of reach until the reserve is
  // opened: room the toolkit keeps for its own message boxes, so that it can report a refusal
  // even when the program has filled the table.
  void allocate(std::int32_t count, std::int32_t reserve = 0) {
    count_ = count > 0 ? count : 0;
    reserve_ = reserve > 0 ? reserve : 0;
    size_ = count_;
    opened_ = 0;
    const std::size_t all = static_cast<std::size_t>(count_) + static_cast<std::size_t>(reserve_);
    items_ = all > 0 ? std::make_unique<T[]>(all) : nullptr;
  }
  void release() {
    items_.reset();
    size_ = count_ = reserve_ = opened_ = 0;
  }
  // While opened (the calls nest), the reserve counts as part of the table.
  void open_reserve() {
    if (opened_++ == 0) size_ = count_ + reserve_;
  }
  void close_reserve() {
    if (opened_ > 0 && --opened_ == 0) size_ = count_;
  }
  std::int32_t size() const { return size_; }
  bool in_range(std::int64_t i) const { return i >= 0 && i < size_; }
  bool operator==(std::nullptr_t) const { return !items_; }
  explicit operator bool() const { return static_cast<bool>(items_); }

 private:
  std::unique_ptr<T[]> items_;
  std::int32_t size_ = 0;  // the records within reach
  std::int32_t count_ = 0;
  std::int32_t reserve_ = 0;
  std::int32_t opened_ = 0;
};

// A fixed array of N elements inside a record or a global, indices 0 to N - 1.
template <class T, std::size_t N>
struct FixedArray {
  std::array<T, N> items{};

  T& operator[](TableIndex i) {
    if (i.value >= 0 && i.value < static_cast<std::int64_t>(N)) [[likely]]
      return items[static_cast<std::size_t>(i.value)];
    report_bad_index(i.value, static_cast<std::int64_t>(N), i.where);
    return scratch_element<T>();
  }
  const T& operator[](TableIndex i) const { return const_cast<FixedArray&>(*this)[i]; }
  static constexpr std::int32_t size() { return static_cast<std::int32_t>(N); }
  static constexpr bool in_range(std::int64_t i) { return i >= 0 && i < static_cast<std::int64_t>(N); }
};

}  // namespace vantix
