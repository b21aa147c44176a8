#pragma once

namespace engine {

// Something that tells the layout how big it wants to be. A value below 0 means "no opinion".
// Several sources on one object: the highest priority with an opinion wins (a LayoutElement has
// priority 1, graphics 0).
class LayoutElementSource
{
public:
    virtual ~LayoutElementSource() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Lets a source work out its sizes before they are read (layout groups sum their children).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Whether it counts now (an active and enabled component).
    virtual bool LayoutActive() const = 0;
};

} // namespace engine
