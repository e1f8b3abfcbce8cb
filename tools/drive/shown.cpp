/*
 * Flattens a tree of display objects into a list of what can be seen. The walk goes depth first,
 * adding up rotations and multiplying alphas on the way down. Each leaf becomes a record with the
 * totals, while groups only pass theirs on.
 */
#include "drive/shown.hpp"

#include "engine/emitter.hpp"

namespace drive {
namespace {

using engine::Kind;

Shown describe(const std::shared_ptr<engine::Object>& object, double rotation, double alpha) {
    Shown shown{.kind = std::string(nameOf(object->kind())),
                .anchor = object->parent()->toContent().apply(object->position()),
                .bounds = object->bounds(),
                .rotation = rotation,
                .alpha = alpha,
                .object = engine::Handle(object)};
    if (const auto* shape = dynamic_cast<engine::Shape*>(object.get()); shape && !shape->picture().empty()) {
        shown.image = shape->picture();
    }
    if (const auto* emitter = dynamic_cast<engine::Emitter*>(object.get())) {
        shown.image = emitter->params().textureFileName;
    }
    if (const auto* sprite = dynamic_cast<engine::Sprite*>(object.get())) shown.frame = sprite->frame();
    if (const auto* text = dynamic_cast<engine::Text*>(object.get())) shown.text = text->text();
    return shown;
}

void collect(const engine::Group& group, double rotation, double alpha, std::vector<Shown>& list) {
    for (const auto& child : group.children()) {
        // Skipping a hidden group leaves out everything below it as well.
        if (!child->visible || child->alpha <= 0) continue;
        const double childRotation = rotation + child->rotation;
        // Alpha above 1 counts as 1: a child at 1.5 in a group at 0.5 ends at 0.5, not 0.75.
        const double childAlpha = alpha * std::min(child->alpha, 1.0);
        if (child->kind() == Kind::group) {
            collect(static_cast<const engine::Group&>(*child), childRotation, childAlpha, list);
        } else {
            list.push_back(describe(child, childRotation, childAlpha));
        }
    }
}

}  // namespace

std::vector<Shown> shownIn(const engine::Group& root) {
    std::vector<Shown> list;
    if (root.visible && root.alpha > 0) collect(root, root.rotation, root.alpha, list);
    return list;
}

}  // namespace drive
