/*
 * Turns a live component tree into layout text. WriteComponentLayout builds a Writer for one root;
 * Write first files the root's owned components under their layout parents, then ObjectOf walks
 * down from the root, making a TLayoutObject of each component, and WriteLayout renders the
 * finished tree. The registry's class and property records decide which values are read, what they
 * are called and when they are left out. The child lists must be complete before the walk starts,
 * since ObjectOf only looks them up. A refusal is thrown while the tree is still being built, so
 * no partial text comes back.
 */
#include <rizeriveva/layouts/LayoutWriter.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/layouts/LayoutText.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/registry/detail/LayoutRecords.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace rizeriveva {

namespace {

// Declared noreturn so that callers can use a pointer straight after the check that refuses null.
[[noreturn]] void Refuse(const TComponent& Component, std::string_view What) {
    throw std::invalid_argument("Layout writer: " + Component.Name() + ": " + String(What));
}

// The result points into Names, so it lasts only as long as that table. The first row wins when
// two rows share a value; null means that no row matches.
const String* NameOf(const TNamedValues& Names, long long Value) {
    auto It = std::find_if(Names.begin(), Names.end(),
                           [&](const TNamedValue& N) { return N.Value == Value; });
    return It == Names.end() ? nullptr : &It->Name;
}

// Single pictures and the entries of a picture list both come through here, so one nameless entry
// refuses the whole layout.
String PictureName(const TComponent& Component, const TPropertyInfo& Property,
                   const TBitmap& Picture) {
    String Name = detail::PictureFileName(Picture);
    if (Name.empty())
        Refuse(Component, Property.Name + " holds a picture that was not read from a file");
    return Name;
}

// Pictures are judged by being empty, not by a declared default: they are held by pointer, and
// comparing those would compare addresses. Leaving out a null picture here is also what lets
// LayoutValueOf dereference the pointer unchecked.
bool AtDefault(const TPropertyInfo& Property, const TPropertyValue& Value) {
    if (Property.Kind == TPropertyKind::Picture) {
        const TBitmap* Picture = std::get<const TBitmap*>(Value);
        return !Picture || Picture->Empty();
    }
    if (Property.Kind == TPropertyKind::PictureList)
        return std::get<TPictureList>(Value).empty();
    // With no declared default this is false whatever the value, so a control's Left of 0 is still
    // written.
    return Property.HasDefault() && Value == *Property.Default;
}

// Serves a single Write call: a second one would append each child to its list again. It keeps
// pointers into the tree, so the components must stay alive and in place while it works.
class Writer {
public:
    explicit Writer(const TComponent& Root) : FRoot(Root) {}

    TLayoutObject Write() {
        // One pass over what the root owns finds every component's place in the tree, so that
        // nesting costs nothing per component however many there are.
        for (int I = 0; I < FRoot.ComponentCount(); ++I) {
            const TComponent* Owned = FRoot.Components(I);
            // Keeps the root out of its own child list, where ObjectOf would recurse into it
            // without end.
            if (Owned != &FRoot)
                FChildren[&LayoutParentOf(*Owned)].push_back(Owned);
        }
        return ObjectOf(FRoot);
    }

private:
    TLayoutObject ObjectOf(const TComponent& Component) {
        const TClassInfo* Class = ComponentClassOf(Component);
        if (!Class)
            Refuse(Component, "its class is not registered");
        TLayoutObject Object;
        Object.name = Component.Name();
        Object.className = Class->Name();
        for (const TPropertyInfo* Property : WrittenProperties(*Class))
            AddProperty(Object, Component, *Property);
        // A component without children has no entry. The recursion only reads FChildren, so this
        // iterator and its list stay valid throughout.
        const auto Children = FChildren.find(&Component);
        if (Children != FChildren.end())
            for (const TComponent* Child : Children->second)
                Object.children.push_back(ObjectOf(*Child));
        return Object;
    }

    // A class's published properties in the order they are written, events last; worked out
    // once per class.
    const std::vector<const TPropertyInfo*>& WrittenProperties(const TClassInfo& Class) {
        // Looks the class up and makes an empty list for a new one in a single step. References to
        // the values of an unordered_map survive rehashing, so a returned list stays valid as
        // further classes are added.
        auto [It, Inserted] = FProperties.try_emplace(&Class);
        if (Inserted) {
            const auto Properties = Class.Properties();
            // The first pass takes everything but events, the second only events, each in
            // registration order: Caption, OnClick, TabOrder becomes Caption, TabOrder, OnClick.
            for (bool Events : {false, true})
                for (const TPropertyInfo* Property : Properties)
                    if ((Property->Kind == TPropertyKind::Event) == Events)
                        It->second.push_back(Property);
        }
        return It->second;
    }

    // Controls stand under the windowed control that holds them when it is part of the
    // layout; the rest, and controls standing elsewhere, directly under the root.
    const TComponent& LayoutParentOf(const TComponent& Component) const {
        const auto* Control = dynamic_cast<const TControl*>(&Component);
        const TWinControl* Parent = Control ? Control->Parent() : nullptr;
        // The owner test keeps controls from being lost: one filed under a parent that the root
        // does not own would never be reached by the walk.
        if (Parent && Parent != &FRoot && Parent->Owner() == &FRoot)
            return *Parent;
        return FRoot;
    }

    void AddProperty(TLayoutObject& Object, const TComponent& Component,
                     const TPropertyInfo& Property) {
        // Asked before the value is read, so a property that is not stored never has its getter
        // called.
        if (Property.Stored && !Property.Stored(Component))
            return;
        TPropertyValue Value = Property.Get(Component);
        if (AtDefault(Property, Value))
            return;
        Object.properties.push_back(
            {Property.Name, LayoutValueOf(Component, Property, std::move(Value))});
    }

    // Takes the value so that a long string or list moves into the tree instead of being
    // copied there.
    TLayoutValue LayoutValueOf(const TComponent& Component, const TPropertyInfo& Property,
                               TPropertyValue&& Value) const {
        switch (Property.Kind) {
        case TPropertyKind::Integer:
        case TPropertyKind::Color: {
            const long long Number = std::get<long long>(Value);
            // A value without a name falls back to the plain number, so neither an unnamed colour
            // nor an ordinary integer is refused.
            if (const String* Name = NameOf(Property.Names, Number))
                return TLayoutValue::Identifier(*Name);
            return TLayoutValue::Integer(Number);
        }
        case TPropertyKind::Boolean:
            return TLayoutValue::Identifier(std::get<bool>(Value) ? "True" : "False");
        case TPropertyKind::String:
            return TLayoutValue::String(std::get<String>(std::move(Value)));
        case TPropertyKind::StringList:
            return TLayoutValue::StringList(std::get<std::vector<String>>(std::move(Value)));
        case TPropertyKind::Enum: {
            const String* Name = NameOf(Property.Names, std::get<long long>(Value));
            // An enum has no numeric fallback, unlike Integer and Color above.
            if (!Name)
                Refuse(Component, Property.Name + " holds a value that has no name");
            return TLayoutValue::Identifier(*Name);
        }
        case TPropertyKind::Set: {
            const long long Bits = std::get<long long>(Value);
            std::vector<String> Names;
            // Names an entry when all of its bits are present, in table order. With entries worth
            // 1, 2 and 4, a value of 5 lists the first and the third, and 0 lists none.
            for (const TNamedValue& Bit : Property.Names)
                if ((Bits & Bit.Value) == Bit.Value)
                    Names.push_back(Bit.Name);
            return TLayoutValue::Set(std::move(Names));
        }
        case TPropertyKind::Component:
            return TLayoutValue::Identifier(
                ReferenceName(Component, Property, std::get<TComponent*>(Value)));
        case TPropertyKind::Event:
            return TLayoutValue::Identifier(std::get<TEventBinding>(Value).HandlerName);
        case TPropertyKind::Picture:
            return TLayoutValue::String(
                PictureName(Component, Property, *std::get<const TBitmap*>(Value)));
        case TPropertyKind::PictureList: {
            std::vector<String> Names;
            for (const auto& Picture : std::get<TPictureList>(Value))
                Names.push_back(PictureName(Component, Property, *Picture));
            return TLayoutValue::StringList(std::move(Names));
        }
        }
        // Standing after the switch, not under a default label, this leaves compilers free to warn
        // when a new kind has no case.
        throw std::logic_error("Unknown property kind");
    }

    String ReferenceName(const TComponent& Component, const TPropertyInfo& Property,
                         const TComponent* Target) const {
        if (!Target)
            return "nil";
        // Accepts exactly what the tree can hold, the root and the components it owns itself. One
        // owned by a nested component does not count.
        if (Target != &FRoot && Target->Owner() != &FRoot)
            Refuse(Component, Property.Name + " refers to " + Target->Name() +
                                  ", which the layout does not hold");
        return Target->Name();
    }

    const TComponent& FRoot;
    // Keyed by layout parent and filled by Write; components that stand directly under the root
    // are in the root's own entry.
    std::unordered_map<const TComponent*, std::vector<const TComponent*>> FChildren;
    // Filled on demand by WrittenProperties. The pointers lead into the registry's records, which
    // must outlive the writer.
    std::unordered_map<const TClassInfo*, std::vector<const TPropertyInfo*>> FProperties;
};

} // namespace

String WriteComponentLayout(const TComponent& Root) {
    return WriteLayout(Writer(Root).Write());
}

} // namespace rizeriveva
