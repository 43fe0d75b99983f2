#pragma once

#include <memory>

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class QuadBatch;

/// A component that cameras draw: by its material's queue, then its sorting order, then as the camera sorts.
class Renderer : public Component {
public:
    /// Around what it draws, in its object's own space and in the world.
    virtual Bounds localBounds() const = 0;
    Bounds bounds() const;

    /// Shared with whoever else was given it.
    const std::shared_ptr<Material>& material() const { return _look.material; }
    void setMaterial(std::shared_ptr<Material> material) { change(_look.material, std::move(material)); }

    int sortingOrder() const { return _look.sortingOrder; }
    void setSortingOrder(int order) { change(_look.sortingOrder, order); }

protected:
    Renderer(std::shared_ptr<Material> material, int sortingOrder) : _look{std::move(material), sortingOrder} {}

    void onEnabled() override { markChanged(); }
    void onDisabled() override { markChanged(); }

    /// True when the value is a new one.
    template <class T>
    bool change(T& member, T value) {
        if (member == value) return false;
        member = std::move(value);
        markChanged();
        return true;
    }

private:
    struct {
        std::shared_ptr<Material> material;
        int sortingOrder;
    } _look;
};

/// A renderer of flat things. Of a material it takes only the queue and the depth test; without one it lies in the
/// transparent queue and nothing hides it.
class QuadRenderer : public Renderer {
public:
    /// The batch has the object's transform, moved along z to the local bounds.
    virtual void draw(QuadBatch& batch) const = 0;

protected:
    using Renderer::Renderer;
};

}  // namespace engine
