#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"

namespace engine {

/// Holds objects, draws them first to last, and moves, scales, turns and fades them as one.
/// A widget is a class derived from it, whose constructor takes the `Runtime` first.
class Group : public Object {
public:
    explicit Group(Runtime& runtime) : Object(runtime, Kind::group) {}
    ~Group() override;

    /// Darkens the children as a whole: unlike alpha, it does not let one show through another.
    double brightness = 1;
    /// Only this part, in the group's own coordinates, is drawn and takes touches.
    std::optional<Box> clip;

    // Each of these makes an object on top of the group's others.
    Handle<Group> addGroup(const Placement& placement = {});
    Handle<Image> addImage(std::string path, const Placement& placement = {});
    Handle<Sprite> addSprite(std::shared_ptr<const Sheet> sheet, const Placement& placement = {});
    Handle<Rect> addRect(Size size, const Placement& placement = {}, Color color = kWhite);
    Handle<Rect> addRoundedRect(Size size, double radius, const Placement& placement = {}, Color color = kWhite);
    Handle<Circle> addCircle(double radius, const Placement& placement = {}, Color color = kWhite);
    Handle<Line> addLine(Vec2 from, Vec2 to, Stroke stroke = {.width = 1});
    Handle<Text> addText(std::string_view text, TextStyle style, const Placement& placement = {});

    /// Makes an object of any class on top: `add<Gauge>(20, 300)` calls `Gauge(runtime, 20, 300)`.
    template <std::derived_from<Object> T, class... Args>
    Handle<T> add(Args&&... args) {
        auto object = std::make_shared<T>(runtime(), std::forward<Args>(args)...);
        adopt(*object);
        return Handle<T>(std::move(object));
    }

    /// Moves an object here from wherever it is, on top of the others.
    void insert(Object& object);
    void insertAtBack(Object& object);
    void removeChildren();

    std::span<const std::shared_ptr<Object>> children() const { return children_; }
    Box localBounds() const override;

protected:
    /// A widget that overrides this calls it too.
    void onRemoved() override;

private:
    friend class Object;

    void adopt(Object& object);
    void release(Object& child);
    bool isInside(const Object& object) const;

    std::vector<std::shared_ptr<Object>> children_;
};

}  // namespace engine
