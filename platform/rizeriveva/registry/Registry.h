#pragma once

// The registry of component classes and their published properties: what a stored layout may
// name. The layout reader creates components by registered class name and sets published
// properties through their setters; the layout writer reads them back through their getters.
//
// A component library registers its classes once, at start-up, at the end of the .cpp file
// that defines the class's virtual functions: a static library links that file in whenever the
// class is used, and the registration with it. An enum's names stand beside the enum:
// `const TEnumNames<TBarStyle>& BarStyleNames();` in the header (NameTables.h).
//
//   static const auto Registered =
//       RegisterComponentClass<TMyBar, TPanel>("TMyBar") // the class, its nearest registered
//                                                        // base, its name in layouts
//           .Property("Flat", &TMyBar::Flat, &TMyBar::SetFlat)       // bool, from the getter
//           .Property("Images", &TMyBar::Images, &TMyBar::SetImages) // TImageList*: a reference
//           .Property("ButtonWidth", &TMyBar::ButtonWidth, &TMyBar::SetButtonWidth).Default(200)
//           .Property("Style", &TMyBar::Style, &TMyBar::SetStyle, BarStyleNames) // an enum
//           .Event("OnChange", &TMyBar::OnChange);
//
// Getters and setters are member functions or lambdas taking the component
// (`[](const TMyBar& B) { return B.Font()->Name(); }`, `[](TMyBar& B, const String& V) {...}`).
// The getter's type chooses the kind: bool, an integer type, String, std::vector<String>, a
// pointer to a component class (a reference to a component of that class), a pointer to
// TBitmap (a picture file), TPictureList. Enums take a TEnumNames<E> table, bit sets a
// TSetNames table, colours ColorNames(), integers with named values a TIntegerNames table.
// After a property: Default(value) declares its default (the writer leaves out a property at
// its default and always writes one that declares none); Scaled() marks a position, size or
// font height that follows the screen's pixel density; StoredWhen(predicate) says when the
// writer records it at all; NotStored() reads it but never writes it; Range(min, max) narrows
// the integers a layout may give. A property registered again in a derived class replaces the
// inherited one in place (to change its default, say). An event of another type than
// TNotifyEvent names its kind for error messages: .Event("OnClose", &F::OnClose, "TCloseEvent").
//
// A form class registers the handlers that its layout may name, from the form's .cpp file:
//
//   static const auto Registered = RegisterFormClass<TDemoChild>("TDemoChild")
//                                      .Handler("FormActivate", &TDemoChild::FormActivate)
//                                      .Handler("FormClose", &TDemoChild::FormClose);
//
// The layout's root object (`object DemoChild: TDemoChild`) selects the table. A handler
// calls the member function on the form only when an event fires, by which time the form is
// fully constructed. Its fields bind by name in the class itself:
// `TLabel* Label2 = FindLayoutComponent<TLabel>("Label2");` (Forms.h).
//
// Order. Registrations run from the static initialisers of many files, in an order that C++
// leaves open, and a class may register before the base that it names (a component library's
// class before the platform's TPanel, TSpeedButton before TGraphicControl). The registry links
// each class to its base once the base has registered; until then the class waits. Lookups
// (FindComponentClass, ComponentClassOf, RegisteredComponentClasses) run after static
// initialisation, when every base has had its turn, and throw std::logic_error while a class
// still waits for a base that never registered.
//
// Linking. A layout may name a class that the program's code never mentions, and a static
// library links an object file only when something references it. So each public header of a
// module whose .cpp files register classes points at them (RegistrationsLink.h): whoever
// includes the header links the registrations, and the layout reader includes the header of
// every such module of the layer, so that whatever reads layouts can create any of its
// classes. Linking the whole archive would do the same, but only for programs whose link line
// asks for it, and it would bring all of the library into every program.

#include <rizeriveva/graphics/Graphics.h>
#include <rizeriveva/registry/NameTables.h>
#include <rizeriveva/registry/RegistrationsLink.h>

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace rizeriveva {

class TForm;

using TPictureList = std::vector<std::shared_ptr<const TBitmap>>;

// An event handler as the registry passes it: the name the layout gave it and, when setting,
// the function (a std::function of the event's type).
struct TEventBinding {
    String HandlerName;
    std::any Function;
    friend bool operator==(const TEventBinding& A, const TEventBinding& B) {
        return A.HandlerName == B.HandlerName;
    }
};

// A property's value with its C++ type erased: integers, enums, sets and colours as long long.
using TPropertyValue = std::variant<long long, bool, String, std::vector<String>, TComponent*,
                                    const TBitmap*, TPictureList, TEventBinding>;

class TClassInfo;

struct TPropertyInfo {
    String Name; // a path: "Caption", "Font.Height"
    TPropertyKind Kind = TPropertyKind::Integer;
    const TClassInfo* Owner = nullptr;
    TNamedValues Names; // Enum values, Set bits, named Integer and Color values
    long long Min = 0;  // Integer, Color
    long long Max = 0;
    std::type_index ReferenceType = typeid(void); // Component: the class a target must have
    std::function<bool(const TComponent&)> AcceptsReference;
    std::type_index EventType = typeid(void); // Event: the std::function type of the member
    String EventKind;                         // Event: its name in messages, "TNotifyEvent"
    bool Scaled = false;
    // Set once every component exists, lowest value first, so that any order of siblings
    // comes back: a position among siblings such as TabOrder.
    bool SiblingOrder = false;
    std::optional<TPropertyValue> Default;
    std::function<TPropertyValue(const TComponent&)> Get;
    std::function<void(TComponent&, const TPropertyValue&)> Set;
    std::function<bool(const TComponent&)> Stored; // empty: always

    bool HasDefault() const { return Default.has_value(); }
};

// A handler that a form class publishes: what its layout may name.
struct THandlerInfo {
    String Name;
    std::type_index Type = typeid(void); // the std::function type it binds to
    // A function of that type, in a std::any, that calls the handler on Form when it runs.
    std::function<std::any(TComponent& Form)> Bind;
};

using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

namespace detail {
class TClassRegistry;
TClassInfo& AddComponentClass(std::string_view Name, const std::type_info& Type,
                              const std::type_info* Base, TComponentFactory Factory, bool IsForm,
                              std::function<bool(const TComponent&)> IsInstance);
} // namespace detail

template <class C> class TClassRegistrar;
template <class F> class TFormRegistrar;

// A registered class as layouts see it. The registry makes it, and the registrars fill it in.
class TClassInfo {
public:
    const String& Name() const { return FName; }
    std::type_index Type() const { return FType; }
    const TClassInfo* Base() const { return FBase; }
    const std::type_info* BaseType() const { return FBaseType; }
    bool InheritsFrom(const TClassInfo& Other) const;
    // Forms are not created by a layout: they read their own.
    bool IsForm() const { return FIsForm; }
    bool CanCreate() const { return static_cast<bool>(FFactory); }
    TComponent* Create(TComponent* Owner) const { return FFactory(Owner); }
    bool IsInstance(const TComponent& Component) const { return FIsInstance(Component); }

    // Searches this class, then its bases.
    const TPropertyInfo* FindProperty(std::string_view Path) const;
    // Every published property, the base class's first, in the order they were registered.
    std::vector<const TPropertyInfo*> Properties() const;
    const THandlerInfo* FindHandler(std::string_view Name) const;

private:
    friend class detail::TClassRegistry;
    friend TClassInfo& detail::AddComponentClass(std::string_view Name, const std::type_info& Type,
                                                 const std::type_info* Base,
                                                 TComponentFactory Factory, bool IsForm,
                                                 std::function<bool(const TComponent&)> IsInstance);
    template <class C> friend class TClassRegistrar;
    template <class F> friend class TFormRegistrar;

    // BaseType is null for the root class; the registry links the base's TClassInfo once that
    // has registered (see Order at the top of this file).
    TClassInfo(String Name, std::type_index Type, const std::type_info* BaseType,
               TComponentFactory Factory, bool IsForm,
               std::function<bool(const TComponent&)> IsInstance);
    TPropertyInfo& AddProperty(TPropertyInfo Info);
    void AddHandler(THandlerInfo Info);
    // A form's descendants are forms, and so not created by layouts.
    void LinkBase(const TClassInfo& Base);

    String FName;
    std::type_index FType;
    const std::type_info* FBaseType;
    const TClassInfo* FBase = nullptr;
    TComponentFactory FFactory;
    bool FIsForm;
    std::function<bool(const TComponent&)> FIsInstance;
    std::vector<std::unique_ptr<TPropertyInfo>> FProperties; // stable addresses
    std::vector<THandlerInfo> FHandlers;
};

const TClassInfo* FindComponentClass(std::string_view Name);
// Every registered class, in the order of registration.
std::vector<const TClassInfo*> RegisteredComponentClasses();
// The class registered for exactly this C++ type, or null.
const TClassInfo* ComponentClassOf(std::type_index Type);
inline const TClassInfo* ComponentClassOf(const TComponent& Component) {
    return ComponentClassOf(typeid(Component));
}

namespace detail {

// AddComponentClass (declared above TClassInfo) throws std::logic_error for a name or a type
// registered twice. Base may register later.

template <class> inline constexpr bool kAlwaysFalse = false;

template <class V>
inline constexpr bool
    kIsPicture = std::is_same_v<std::remove_cv_t<std::remove_pointer_t<V>>, TBitmap> &&
                 (std::is_pointer_v<V>);

template <class V>
inline constexpr bool kIsComponentPointer =
    std::is_base_of_v<TComponent, std::remove_cv_t<std::remove_pointer_t<V>>> &&
    (std::is_pointer_v<V>);

template <class C, class Getter>
using PropertyValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, const C&>>;

template <class V> constexpr TPropertyKind DeducedKind() {
    if constexpr (std::is_same_v<V, bool>)
        return TPropertyKind::Boolean;
    else if constexpr (std::is_integral_v<V>)
        return TPropertyKind::Integer;
    else if constexpr (std::is_same_v<V, String>)
        return TPropertyKind::String;
    else if constexpr (std::is_same_v<V, std::vector<String>>)
        return TPropertyKind::StringList;
    else if constexpr (kIsPicture<V>)
        return TPropertyKind::Picture;
    else if constexpr (std::is_same_v<V, TPictureList>)
        return TPropertyKind::PictureList;
    else if constexpr (kIsComponentPointer<V>)
        return TPropertyKind::Component;
    else if constexpr (std::is_enum_v<V>)
        static_assert(kAlwaysFalse<V>, "an enum property needs its TEnumNames table");
    else
        static_assert(kAlwaysFalse<V>, "no published property kind for this type");
    return TPropertyKind::Integer;
}

template <class V> TPropertyValue ToPropertyValue(const V& Value) {
    if constexpr (std::is_same_v<V, bool>)
        return TPropertyValue(std::in_place_type<bool>, Value);
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return TPropertyValue(std::in_place_type<long long>, static_cast<long long>(Value));
    else if constexpr (kIsPicture<V>)
        return TPropertyValue(std::in_place_type<const TBitmap*>, Value);
    else if constexpr (kIsComponentPointer<V>)
        return TPropertyValue(std::in_place_type<TComponent*>,
                              const_cast<TComponent*>(static_cast<const TComponent*>(Value)));
    else
        return TPropertyValue(std::in_place_type<V>, Value);
}

// The argument a setter receives for a property whose getter returns V.
template <class V> auto FromPropertyValue(const TPropertyValue& Value) {
    if constexpr (std::is_same_v<V, bool>)
        return std::get<bool>(Value);
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return static_cast<V>(std::get<long long>(Value));
    else if constexpr (kIsPicture<V>)
        return std::get<const TBitmap*>(Value);
    else if constexpr (kIsComponentPointer<V>)
        return dynamic_cast<std::remove_cv_t<std::remove_pointer_t<V>>*>(
            std::get<TComponent*>(Value));
    else
        return std::get<V>(Value);
}

template <class Signature> struct TBoundHandler;

// The function a layout puts into an event: it keeps the handler's name, so that the writer can
// record it, and reaches the form only when it runs.
template <class... Args> struct TBoundHandler<void(Args...)> {
    String Name;
    std::function<void(Args...)> Call;
    void operator()(Args... A) const { Call(std::forward<Args>(A)...); }
};

template <class Function> struct TEventSignature;
template <class Signature> struct TEventSignature<std::function<Signature>> {
    using Type = Signature;
};

template <class Method> struct TMethodTraits;
template <class Class, class... Args> struct TMethodTraits<void (Class::*)(Args...)> {
    using Owner = Class;
    using Signature = void(Args...);
};

[[noreturn]] void ThrowHandlerOnWrongForm(const String& Handler, const TComponent& Form);

} // namespace detail

template <class C, class V> class TPropertyRegistrar;

// Registers the published properties and events of class C; see the top of this file.
template <class C> class TClassRegistrar {
public:
    explicit TClassRegistrar(TClassInfo& Info) : FInfo(&Info) {}

    const TClassInfo& Info() const { return *FInfo; }

    template <class Getter, class Setter>
    TPropertyRegistrar<C, detail::PropertyValueOf<C, Getter>> Property(std::string_view Name,
                                                                       Getter Get, Setter Set) {
        using V = detail::PropertyValueOf<C, Getter>;
        return Add<V>(Name, detail::DeducedKind<V>(), {}, Get, Set);
    }

    template <class Getter, class Setter>
    TPropertyRegistrar<C, detail::PropertyValueOf<C, Getter>>
    Property(std::string_view Name, Getter Get, Setter Set,
             const TEnumNames<detail::PropertyValueOf<C, Getter>>& Names) {
        using V = detail::PropertyValueOf<C, Getter>;
        static_assert(std::is_enum_v<V>);
        return Add<V>(Name, TPropertyKind::Enum, Names.Entries, Get, Set);
    }

    template <class Getter, class Setter>
    TPropertyRegistrar<C, detail::PropertyValueOf<C, Getter>>
    Property(std::string_view Name, Getter Get, Setter Set, const TSetNames& Names) {
        using V = detail::PropertyValueOf<C, Getter>;
        static_assert(std::is_integral_v<V> && std::is_unsigned_v<V>, "a set is an unsigned mask");
        return Add<V>(Name, TPropertyKind::Set, Names.Entries, Get, Set);
    }

    template <class Getter, class Setter>
    TPropertyRegistrar<C, detail::PropertyValueOf<C, Getter>>
    Property(std::string_view Name, Getter Get, Setter Set, const TIntegerNames& Names) {
        using V = detail::PropertyValueOf<C, Getter>;
        static_assert(std::is_integral_v<V> && !std::is_same_v<V, bool>);
        return Add<V>(Name, Names.Kind, Names.Entries, Get, Set);
    }

    // An event of type TNotifyEvent; other signatures name their kind for error messages.
    template <class Holder>
    TClassRegistrar& Event(std::string_view Name, TNotifyEvent Holder::*Member) {
        return Event(Name, Member, "TNotifyEvent");
    }

    template <class Holder, class E>
    TClassRegistrar& Event(std::string_view Name, E Holder::*Member, std::string_view KindName) {
        static_assert(std::is_base_of_v<Holder, C>);
        using Signature = typename detail::TEventSignature<E>::Type;
        TPropertyInfo Info;
        Info.Name = String(Name);
        Info.Kind = TPropertyKind::Event;
        Info.EventType = typeid(E);
        Info.EventKind = String(KindName);
        Info.Default = TPropertyValue(std::in_place_type<TEventBinding>);
        Info.Get = [Member](const TComponent& Component) -> TPropertyValue {
            const E& Handler = static_cast<const C&>(Component).*Member;
            TEventBinding Binding;
            if (const auto* Bound = Handler.template target<detail::TBoundHandler<Signature>>())
                Binding.HandlerName = Bound->Name;
            return Binding;
        };
        Info.Set = [Member](TComponent& Component, const TPropertyValue& Value) {
            const std::any& Function = std::get<TEventBinding>(Value).Function;
            static_cast<C&>(Component).*Member =
                Function.has_value() ? std::any_cast<E>(Function) : E();
        };
        FInfo->AddProperty(std::move(Info));
        return *this;
    }

protected:
    template <class V, class Getter, class Setter>
    TPropertyRegistrar<C, V> Add(std::string_view Name, TPropertyKind Kind, TNamedValues Names,
                                 Getter Get, Setter Set) {
        static_assert(std::is_base_of_v<TComponent, C>);
        static_assert(
            std::is_invocable_v<
                Setter, C&, decltype(detail::FromPropertyValue<V>(std::declval<TPropertyValue>()))>,
            "the setter does not take what the getter returns");
        TPropertyInfo Info;
        Info.Name = String(Name);
        Info.Kind = Kind;
        Info.Names = std::move(Names);
        if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            Info.Min = static_cast<long long>(std::numeric_limits<V>::min());
            Info.Max = std::numeric_limits<V>::max() > std::numeric_limits<long long>::max()
                           ? std::numeric_limits<long long>::max()
                           : static_cast<long long>(std::numeric_limits<V>::max());
        }
        if constexpr (detail::kIsComponentPointer<V>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<V>>;
            Info.ReferenceType = typeid(Target);
            Info.AcceptsReference = [](const TComponent& Component) {
                return dynamic_cast<const Target*>(&Component) != nullptr;
            };
        }
        Info.Get = [Get](const TComponent& Component) {
            return detail::ToPropertyValue<V>(std::invoke(Get, static_cast<const C&>(Component)));
        };
        Info.Set = [Set](TComponent& Component, const TPropertyValue& Value) {
            std::invoke(Set, static_cast<C&>(Component), detail::FromPropertyValue<V>(Value));
        };
        return TPropertyRegistrar<C, V>(*FInfo, FInfo->AddProperty(std::move(Info)));
    }

    TClassInfo* FInfo;
};

// The property just registered, for its modifiers; registering goes on from here.
template <class C, class V> class TPropertyRegistrar : public TClassRegistrar<C> {
public:
    TPropertyRegistrar(TClassInfo& Class, TPropertyInfo& Property)
        : TClassRegistrar<C>(Class), FProperty(&Property) {}

    TPropertyRegistrar& Default(const V& Value) {
        FProperty->Default = detail::ToPropertyValue<V>(Value);
        return *this;
    }

    TPropertyRegistrar& Scaled() {
        FProperty->Scaled = true;
        return *this;
    }

    TPropertyRegistrar& SiblingOrder() {
        FProperty->SiblingOrder = true;
        return *this;
    }

    // Narrows the accepted integers; a stored value outside is a layout error.
    TPropertyRegistrar& Range(long long Min, long long Max) {
        FProperty->Min = Min;
        FProperty->Max = Max;
        return *this;
    }

    template <class Predicate> TPropertyRegistrar& StoredWhen(Predicate IsStored) {
        FProperty->Stored = [IsStored](const TComponent& Component) {
            return static_cast<bool>(std::invoke(IsStored, static_cast<const C&>(Component)));
        };
        return *this;
    }

    // Read from layouts, never written: another property records the same thing.
    TPropertyRegistrar& NotStored() {
        FProperty->Stored = [](const TComponent&) {
            return false;
        };
        return *this;
    }

private:
    TPropertyInfo* FProperty;
};

// Registers a component class that layouts create by Name. Base may register before or after
// it, but must register (see Order at the top of this file).
template <class T, class Base> TClassRegistrar<T> RegisterComponentClass(std::string_view Name) {
    static_assert(std::is_base_of_v<TComponent, T> && std::is_base_of_v<Base, T>);
    TComponentFactory Factory;
    if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
        Factory = [](TComponent* Owner) -> TComponent* {
            return new T(Owner);
        };
    return TClassRegistrar<T>(detail::AddComponentClass(
        Name, typeid(T), &typeid(Base), std::move(Factory), false,
        [](const TComponent& Component) { return dynamic_cast<const T*>(&Component) != nullptr; }));
}

// Registers the handlers of form class F that its layout may name; see the top of this file.
template <class F> class TFormRegistrar {
public:
    explicit TFormRegistrar(TClassInfo& Info) : FInfo(&Info) {}

    const TClassInfo& Info() const { return *FInfo; }

    template <class Method> TFormRegistrar& Handler(std::string_view Name, Method Handler) {
        using Traits = detail::TMethodTraits<Method>;
        static_assert(std::is_base_of_v<typename Traits::Owner, F>,
                      "the handler is not a member of the form class");
        AddHandler<typename Traits::Signature>(String(Name), Handler);
        return *this;
    }

private:
    template <class Signature, class Method> void AddHandler(String Name, Method Handler) {
        THandlerInfo Info;
        Info.Name = Name;
        Info.Type = typeid(std::function<Signature>);
        Info.Bind = [Name, Handler](TComponent& Form) -> std::any {
            return std::function<Signature>(Bound<Signature>(Form, Name, Handler));
        };
        FInfo->AddHandler(std::move(Info));
    }

    template <class Signature, class Method, class... Args>
    static detail::TBoundHandler<Signature> BoundImpl(TComponent& Form, const String& Name,
                                                      Method Handler, void (*)(Args...)) {
        TComponent* FormPointer = &Form;
        auto Call = [FormPointer, Name, Handler](Args... A) {
            // Once the form's own destructor has run, its handlers have nothing to call.
            if (FormPointer->IsDestroying())
                return;
            F* Self = dynamic_cast<F*>(FormPointer);
            if (!Self)
                detail::ThrowHandlerOnWrongForm(Name, *FormPointer);
            std::invoke(Handler, Self, std::forward<Args>(A)...);
        };
        return {Name, std::move(Call)};
    }

    template <class Signature, class Method>
    static detail::TBoundHandler<Signature> Bound(TComponent& Form, const String& Name,
                                                  Method Handler) {
        return BoundImpl<Signature>(Form, Name, Handler, static_cast<Signature*>(nullptr));
    }

    TClassInfo* FInfo;
};

template <class F, class Base = TForm> TFormRegistrar<F> RegisterFormClass(std::string_view Name) {
    static_assert(std::is_base_of_v<Base, F>);
    return TFormRegistrar<F>(detail::AddComponentClass(
        Name, typeid(F), &typeid(Base), nullptr, true,
        [](const TComponent& Component) { return dynamic_cast<const F*>(&Component) != nullptr; }));
}

namespace detail {
// The classes of the modules below the registry: the image lists.
extern const TRegistrationsLink ImageListRegistrations;
[[gnu::used]] static const TRegistrationsLink* const ImageListRegistrationsLinked =
    &ImageListRegistrations;
} // namespace detail

} // namespace rizeriveva
