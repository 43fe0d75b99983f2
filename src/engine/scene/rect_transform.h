#pragma once

#include <array>

#include "engine/geometry/shapes.h"
#include "engine/scene/transform.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

/// How a rectangle hangs in its parent's. Anchors and pivot are fractions from the lower left corner.
struct Anchoring {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};  ///< Of the pivot, from the same fraction of the area between the anchors.
    Vector2 sizeDelta{100};       ///< The size beyond that of the area between the anchors.

    bool operator==(const Anchoring&) const = default;
};

/// The transform of a UI element: a rectangle that follows its parent's at once. The local position is the pivot's.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    /// In the object's own space, with the pivot at the origin.
    const Rect& rect() const { return _rect; }
    Vector2 size() const { return _rect.size(); }
    float width() const { return _rect.width; }
    float height() const { return _rect.height; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;

    const Anchoring& anchoring() const { return _anchoring; }
    void setAnchoring(const Anchoring& anchoring);

    Vector2 anchorMin() const { return _anchoring.anchorMin; }
    Vector2 anchorMax() const { return _anchoring.anchorMax; }
    Vector2 pivot() const { return _anchoring.pivot; }
    Vector2 anchoredPosition() const { return _anchoring.anchoredPosition; }
    Vector2 sizeDelta() const { return _anchoring.sizeDelta; }
    void setAnchorMin(Vector2 value) { change(&Anchoring::anchorMin, value); }
    void setAnchorMax(Vector2 value) { change(&Anchoring::anchorMax, value); }
    void setPivot(Vector2 value) { change(&Anchoring::pivot, value); }
    void setAnchoredPosition(Vector2 value) { change(&Anchoring::anchoredPosition, value); }
    void setSizeDelta(Vector2 value) { change(&Anchoring::sizeDelta, value); }

    /// The lower left and upper right corners, each from its own anchor. Setting one leaves the other.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta() * (1.f - pivot()); }
    void setOffsetMin(Vector2 value) { setOffsets(value, offsetMax()); }
    void setOffsetMax(Vector2 value) { setOffsets(offsetMin(), value); }
    void setOffsets(Vector2 min, Vector2 max);

    /// Keeps the anchors and the pivot's place.
    void setSize(Axis axis, float size);
    /// Anchors that axis on the parent's edge, `inset` inside it.
    void attachToEdge(Edge edge, float inset, float size);

    void setLocalPosition(const Vector3& position) override;

private:
    void onParentChanged() override;
    void change(Vector2 Anchoring::*member, Vector2 value);
    Rect parentRect() const;
    Vector2 anchorPoint() const;
    void place();

    Anchoring _anchoring;
    Rect _rect;
};

}  // namespace engine
