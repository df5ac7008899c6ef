/*
 * Keeps one table of component classes, filled while static initialisers run and searched
 * afterwards. Add stores a class and either links it to its base or parks it until that base is
 * itself linked; linking a class then releases those parked on it, down the tree. Find and InOrder
 * throw while a class is still parked. A linked class searches its own properties and handlers
 * first and then follows its base pointers, so the nearest registration wins.
 */
#include <rizeriveva/registry/Registry.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace rizeriveva {

namespace detail {

// The classes by name and by type, and those that wait for their base to register.
class TClassRegistry {
public:
    static TClassRegistry& Instance() {
        // Built on the first call, so a registration from another file's static initialiser finds
        // it ready whatever the order of initialisation.
        static TClassRegistry Registry;
        return Registry;
    }

    TClassInfo& Add(std::unique_ptr<TClassInfo> Info) {
        // Both checks come before anything is stored, so a refused class leaves the registry as it
        // was.
        if (FByName.contains(Info->Name()))
            throw std::logic_error("Component class " + Info->Name() + " registered twice");
        if (FByType.contains(Info->Type()))
            throw std::logic_error("Component class " + Info->Name() +
                                   " registered under two names");
        TClassInfo& Added = *Info;
        FByName.emplace(Added.Name(), std::move(Info));
        FByType.emplace(Added.Type(), &Added);
        FInOrder.push_back(&Added);
        // Say TLeaf derives from TMid, TMid from TComponent, and TLeaf registers first: it waits
        // under TMid's type. When TMid arrives it links to TComponent at once, and LinkWaitingFor
        // then links TLeaf. A base that is registered but still waiting itself counts as absent
        // here.
        if (!Added.BaseType())
            LinkWaitingFor(Added);
        else if (const TClassInfo* Base = LinkedClassOf(*Added.BaseType()))
            Link(Added, *Base);
        else
            FWaiting.emplace(std::type_index(*Added.BaseType()), &Added);
        return Added;
    }

    // Every lookup comes through here: by then every base has registered, or never will.
    const TClassInfo* Find(std::string_view Name) {
        ThrowIfAnyWaits();
        auto It = FByName.find(Name);
        return It == FByName.end() ? nullptr : It->second.get();
    }

    const TClassInfo* Find(std::type_index Type) {
        ThrowIfAnyWaits();
        auto It = FByType.find(Type);
        return It == FByType.end() ? nullptr : It->second;
    }

    const std::vector<const TClassInfo*>& InOrder() {
        ThrowIfAnyWaits();
        return FInOrder;
    }

private:
    // The root, TComponent, is there before anything else registers.
    TClassRegistry() {
        // Having no base type, this class counts as linked from the start. Add is called on this
        // object directly, because going through Instance here would re-enter the initialisation
        // of its static.
        Add(std::unique_ptr<TClassInfo>(new TClassInfo("TComponent", typeid(TComponent), nullptr,
                                                       nullptr, false,
                                                       [](const TComponent&) { return true; })));
    }

    // A class is linked once its whole chain of bases is: only then does it know whether it is
    // a form.
    const TClassInfo* LinkedClassOf(std::type_index Type) const {
        auto It = FByType.find(Type);
        if (It == FByType.end())
            return nullptr;
        const TClassInfo* Class = It->second;
        return !Class->BaseType() || Class->Base() ? Class : nullptr;
    }

    void Link(TClassInfo& Class, const TClassInfo& Base) {
        Class.LinkBase(Base);
        LinkWaitingFor(Class);
    }

    void LinkWaitingFor(const TClassInfo& Base) {
        auto [First, Last] = FWaiting.equal_range(Base.Type());
        std::vector<TClassInfo*> Derived;
        for (auto It = First; It != Last; ++It)
            Derived.push_back(It->second);
        // The entries are copied out and erased before any linking, because Link comes back here
        // for each derived class and erases further entries, one of which Last may point at.
        FWaiting.erase(First, Last);
        for (TClassInfo* Class : Derived)
            Link(*Class, Base);
    }

    void ThrowIfAnyWaits() const {
        if (!FWaiting.empty())
            throw std::logic_error("The base class of " + FWaiting.begin()->second->Name() +
                                   " is not registered");
    }

    // Owns the classes; the other containers hold plain pointers to them, which stay valid because
    // no class is ever removed.
    std::map<String, std::unique_ptr<TClassInfo>, std::less<>> FByName;
    std::unordered_map<std::type_index, const TClassInfo*> FByType;
    std::vector<const TClassInfo*> FInOrder;
    std::unordered_multimap<std::type_index, TClassInfo*> FWaiting; // by the base's type
};

} // namespace detail

TClassInfo::TClassInfo(String Name, std::type_index Type, const std::type_info* BaseType,
                       TComponentFactory Factory, bool IsForm,
                       std::function<bool(const TComponent&)> IsInstance)
    : FName(std::move(Name)), FType(Type), FBaseType(BaseType), FFactory(std::move(Factory)),
      FIsForm(IsForm), FIsInstance(std::move(IsInstance)) {
}

// Base is already linked when this runs, so its form flag is final. A class registered as a plain
// component below a form becomes a form here and loses its factory, which makes CanCreate false.
void TClassInfo::LinkBase(const TClassInfo& Base) {
    FBase = &Base;
    FIsForm = FIsForm || Base.IsForm();
    if (FIsForm)
        FFactory = nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
    for (const TClassInfo* Class = this; Class; Class = Class->FBase)
        if (Class == &Other)
            return true;
    return false;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view Path) const {
    for (const TClassInfo* Class = this; Class; Class = Class->FBase)
        for (const auto& Property : Class->FProperties)
            if (Property->Name == Path)
                return Property.get();
    return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::Properties() const {
    std::vector<const TPropertyInfo*> List =
        FBase ? FBase->Properties() : std::vector<const TPropertyInfo*>{};
    // If the base lists Left, Width, Caption and this class registers Width and Flat, the result
    // is Left, this class's Width, Caption, Flat.
    for (const auto& Own : FProperties) {
        auto Inherited = std::find_if(List.begin(), List.end(),
                                      [&](const TPropertyInfo* P) { return P->Name == Own->Name; });
        if (Inherited != List.end())
            *Inherited = Own.get();
        else
            List.push_back(Own.get());
    }
    return List;
}

// The result points into a vector, so it holds only until another handler is added to the same
// class.
const THandlerInfo* TClassInfo::FindHandler(std::string_view Name) const {
    for (const TClassInfo* Class = this; Class; Class = Class->FBase)
        for (const THandlerInfo& Handler : Class->FHandlers)
            if (Handler.Name == Name)
                return &Handler;
    return nullptr;
}

TPropertyInfo& TClassInfo::AddProperty(TPropertyInfo Info) {
    // Only this class's own properties are compared, so a name that a base also has is accepted
    // and overrides it. The returned reference must outlive later additions, since the registrar's
    // modifiers write through it; hence the separate allocation of each property.
    auto Same = std::find_if(FProperties.begin(), FProperties.end(),
                             [&](const auto& P) { return P->Name == Info.Name; });
    if (Same != FProperties.end())
        throw std::logic_error("Property " + Info.Name + " of " + FName + " registered twice");
    Info.Owner = this;
    FProperties.push_back(std::make_unique<TPropertyInfo>(std::move(Info)));
    return *FProperties.back();
}

void TClassInfo::AddHandler(THandlerInfo Info) {
    if (std::any_of(FHandlers.begin(), FHandlers.end(),
                    [&](const THandlerInfo& H) { return H.Name == Info.Name; }))
        throw std::logic_error("Handler " + Info.Name + " of " + FName + " registered twice");
    FHandlers.push_back(std::move(Info));
}

const TClassInfo* FindComponentClass(std::string_view Name) {
    return detail::TClassRegistry::Instance().Find(Name);
}

std::vector<const TClassInfo*> RegisteredComponentClasses() {
    return detail::TClassRegistry::Instance().InOrder();
}

const TClassInfo* ComponentClassOf(std::type_index Type) {
    return detail::TClassRegistry::Instance().Find(Type);
}

namespace detail {

TClassInfo& AddComponentClass(std::string_view Name, const std::type_info& Type,
                              const std::type_info* Base, TComponentFactory Factory, bool IsForm,
                              std::function<bool(const TComponent&)> IsInstance) {
    return TClassRegistry::Instance().Add(std::unique_ptr<TClassInfo>(new TClassInfo(
        String(Name), Type, Base, std::move(Factory), IsForm, std::move(IsInstance))));
}

// Reached when a bound handler runs and its form turns out not to be of the class that registered
// it.
void ThrowHandlerOnWrongForm(const String& Handler, const TComponent& Form) {
    const TClassInfo* Class = ComponentClassOf(Form);
    throw std::logic_error("Handler " + Handler + " runs on a form of class " +
                           (Class ? Class->Name() : String("(unregistered)")) +
                           ", which does not have it: the form read another class's layout");
}

} // namespace detail

} // namespace rizeriveva
