#pragma once

namespace engine {

enum class TweenProperty { x, y, scaleX, scaleY, alpha, rotation };

// What a tween animates; display objects implement it.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;
};

} // namespace engine
