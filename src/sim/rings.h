#pragma once
// Fixed lists whose slots are reused in place: an entry pushed once the list is full takes the
// oldest entry's slot, so its strings keep their storage and nothing is allocated. Alerts and log
// lines are pushed many times a cycle.

#include <array>
#include <compare>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace rings {

// Reads entry i of a list through its operator[], in the list's own order.
template <class List, class Entry>
class Iterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Entry>;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    Iterator(List* list, size_t i) : list_(list), i_(i) {}
    Entry& operator*() const { return (*list_)[i_]; }
    Entry* operator->() const { return &(*list_)[i_]; }
    Entry& operator[](difference_type n) const { return (*list_)[i_ + n]; }
    Iterator& operator++() { return ++i_, *this; }
    Iterator operator++(int) { return {list_, i_++}; }
    Iterator& operator--() { return --i_, *this; }
    Iterator operator--(int) { return {list_, i_--}; }
    Iterator& operator+=(difference_type n) { return i_ += n, *this; }
    Iterator& operator-=(difference_type n) { return i_ -= n, *this; }
    friend Iterator operator+(Iterator a, difference_type n) { return a += n; }
    friend Iterator operator+(difference_type n, Iterator a) { return a += n; }
    friend Iterator operator-(Iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

private:
    List* list_ = nullptr;
    size_t i_ = 0;
};

// begin and end over a list's entries 0 to size(), in its own order.
template <class List, class T>
class Listed {
public:
    using value_type = T;
    using iterator = Iterator<List, T>;
    using const_iterator = Iterator<const List, const T>;

    iterator begin() { return {Self(), 0}; }
    iterator end() { return {Self(), Self()->size()}; }
    const_iterator begin() const { return {Self(), 0}; }
    const_iterator end() const { return {Self(), Self()->size()}; }

private:
    List* Self() { return static_cast<List*>(this); }
    const List* Self() const { return static_cast<const List*>(this); }
};

}  // namespace rings

// Always N entries, newest first; a push drops the last.
template <class T, size_t N>
class NewestFirst : public rings::Listed<NewestFirst<T, N>, T> {
public:
    static constexpr size_t size() { return N; }
    T& operator[](size_t i) { return slots_[(newest_ + i) % N]; }
    const T& operator[](size_t i) const { return slots_[(newest_ + i) % N]; }

    // The slot of the new entry 0, holding what the dropped entry held: the caller sets every field.
    T& Push() {
        newest_ = (newest_ + N - 1) % N;
        return slots_[newest_];
    }

private:
    std::array<T, N> slots_{};
    size_t newest_ = 0;  // the slot of entry 0
};

// Up to N entries, oldest first; a push once full drops the oldest.
template <class T, size_t N>
class OldestFirst : public rings::Listed<OldestFirst<T, N>, T> {
public:
    static constexpr size_t capacity() { return N; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return slots_[(oldest_ + i) % N]; }
    const T& operator[](size_t i) const { return slots_[(oldest_ + i) % N]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // The slot of the new newest entry. Once full it holds what the dropped oldest held, and
    // before that what a cleared entry held: the caller sets every field.
    T& Push() {
        if (size_ < N) return slots_[(oldest_ + size_++) % N];
        T& slot = slots_[oldest_];
        oldest_ = (oldest_ + 1) % N;
        return slot;
    }
    // Entries are kept in their slots, their storage reused by later pushes.
    void clear() {
        oldest_ = 0;
        size_ = 0;
    }

private:
    std::array<T, N> slots_{};
    size_t oldest_ = 0;  // the slot of entry 0
    size_t size_ = 0;
};
