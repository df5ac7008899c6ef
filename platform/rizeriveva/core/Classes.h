#pragma once

// Objects, components and ownership: the base of everything in the class library.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace rizeriveva {

using String = std::string;

// S without the white space at its ends, as the layer's text counts it: blanks, tabs, line
// breaks and Unicode's other spaces.
String Trim(const String& S);

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Positions and sizes are ints that anyone may set to anything; sums and differences of them
// are worked out wider and saturate at the ends of the range instead of overflowing.
constexpr int ClampToInt(long long Value) {
    return static_cast<int>(std::clamp<long long>(Value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return ClampToInt(static_cast<long long>(Right) - Left); }
    int Height() const { return ClampToInt(static_cast<long long>(Bottom) - Top); }
    bool Contains(TPoint P) const {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TOperation { opInsert, opRemove };

// Component state flags.
enum : unsigned {
    csLoading = 1u << 0,    // properties are being read from a stored layout
    csReading = 1u << 1,    // the reader is applying this component's own properties
    csDestroying = 1u << 2, // destruction has begun; no notifications, no layout
};
using TComponentState = unsigned;

class TComponent;

namespace detail {
// The layout reader's brackets (detail/ComponentLoading.h).
void BeginLoading(TComponent* Component);
void EndLoading(TComponent* Component);
} // namespace detail

// A component belongs to its owner, which destroys it. Destroying a component takes it out
// of its owner's list and tells everyone who asked (FreeNotification) that it is gone, so
// that holders of plain references can drop them.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const { return FComponents.at(Index); }
    TComponent* FindComponent(const String& AName) const;

    const String& Name() const { return FName; }
    virtual void SetName(const String& NewName);

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return (FComponentState & csLoading) != 0; }
    bool IsDestroying() const { return (FComponentState & csDestroying) != 0; }

    // AComponent's Notification(this, opRemove) runs when this component is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Destroys every owned component, the most recently inserted first.
    void DestroyComponents();

protected:
    // Layout reading brackets: set and clear csLoading on this component; the layer's layout
    // reader reaches them through detail::BeginLoading and detail::EndLoading.
    void BeginLoading() { FComponentState |= csLoading; }
    void EndLoading();
    // Called on the owner when a component is inserted or removed (a removal is passed on to
    // the other components the owner owns, and no further), and on every free-notification
    // holder when a component is destroyed.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Runs once the stored layout has been applied; csLoading is clear by then.
    virtual void Loaded() {}
    // Marks the start of destruction; every destructor level calls it before its own work.
    void Destroying() { FComponentState |= csDestroying; }

private:
    friend void detail::BeginLoading(TComponent* Component);
    friend void detail::EndLoading(TComponent* Component);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents; // owned: deleted by DestroyComponents
    std::vector<TComponent*> FFreeNotifies;
    String FName;
    TComponentState FComponentState = 0;
};

} // namespace rizeriveva
