#pragma once
// A part a screen object may carry (an image, a text, a button...), held apart from the object
// and only when it is there: most objects carry one or two parts of the seven, and the map alone
// has thousands of objects, so each costs a pointer per part instead of the part's whole size.
// It reads and copies like std::optional: a copy copies the part.

#include <memory>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class NodePart {
public:
    NodePart() = default;
    NodePart(std::nullopt_t) {}
    NodePart(const NodePart& other) : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
    NodePart(NodePart&&) noexcept = default;
    NodePart& operator=(const NodePart& other) {
        if (this != &other) {
            if (!other.part_)
                part_.reset();
            else if (part_)
                *part_ = *other.part_;
            else
                part_ = std::make_unique<T>(*other.part_);
        }
        return *this;
    }
    NodePart& operator=(NodePart&&) noexcept = default;
    NodePart& operator=(std::nullopt_t) {
        part_.reset();
        return *this;
    }
    NodePart& operator=(T value) {
        if (part_)
            *part_ = std::move(value);
        else
            part_ = std::make_unique<T>(std::move(value));
        return *this;
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        part_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *part_;
    }
    void reset() { part_.reset(); }

    bool has_value() const { return part_ != nullptr; }
    explicit operator bool() const { return part_ != nullptr; }
    T* operator->() { return part_.get(); }
    const T* operator->() const { return part_.get(); }
    T& operator*() { return *part_; }
    const T& operator*() const { return *part_; }

private:
    std::unique_ptr<T> part_;
};

}  // namespace engine
