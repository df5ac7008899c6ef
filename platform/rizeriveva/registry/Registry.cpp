#include <rizeriveva/registry/Registry.h>

#include <rizeriveva/layouts/detail/PlatformClasses.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace rizeriveva {

namespace {

struct Registry {
    std::map<String, std::unique_ptr<TClassInfo>, std::less<>> ByName;
    std::unordered_map<std::type_index, const TClassInfo*> ByType;
    std::vector<const TClassInfo*> InOrder;
};

Registry& TheRegistry() {
    static Registry Instance;
    return Instance;
}

// The platform's own classes come first, whoever asks first: a component library's
// registration names them as bases, possibly during static initialisation.
Registry& PopulatedRegistry() {
    static bool Populating = false;
    if (!Populating) {
        Populating = true;
        detail::RegisterPlatformClasses();
    }
    return TheRegistry();
}

} // namespace

TClassInfo::TClassInfo(String Name, std::type_index Type, const TClassInfo* Base,
                       TComponentFactory Factory, bool IsForm,
                       std::function<bool(const TComponent&)> IsInstance)
    : FName(std::move(Name)), FType(Type), FBase(Base), FFactory(std::move(Factory)),
      FIsForm(IsForm), FIsInstance(std::move(IsInstance)) {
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

const THandlerInfo* TClassInfo::FindHandler(std::string_view Name) const {
    for (const TClassInfo* Class = this; Class; Class = Class->FBase)
        for (const THandlerInfo& Handler : Class->FHandlers)
            if (Handler.Name == Name)
                return &Handler;
    return nullptr;
}

TPropertyInfo& TClassInfo::AddProperty(TPropertyInfo Info) {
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
    Registry& R = PopulatedRegistry();
    auto It = R.ByName.find(Name);
    return It == R.ByName.end() ? nullptr : It->second.get();
}

std::vector<const TClassInfo*> RegisteredComponentClasses() {
    return PopulatedRegistry().InOrder;
}

const TClassInfo* ComponentClassOf(std::type_index Type) {
    Registry& R = PopulatedRegistry();
    auto It = R.ByType.find(Type);
    return It == R.ByType.end() ? nullptr : It->second;
}

namespace detail {

TClassInfo& AddComponentClass(std::string_view Name, const std::type_info& Type,
                              const std::type_info* Base, TComponentFactory Factory, bool IsForm,
                              std::function<bool(const TComponent&)> IsInstance) {
    Registry& R = PopulatedRegistry();
    if (R.ByName.contains(Name))
        throw std::logic_error("Component class " + String(Name) + " registered twice");
    if (R.ByType.contains(Type))
        throw std::logic_error("Component class " + String(Name) + " registered under two names");
    const TClassInfo* BaseInfo = nullptr;
    if (Base) {
        auto It = R.ByType.find(*Base);
        if (It == R.ByType.end())
            throw std::logic_error("The base class of " + String(Name) + " is not registered");
        BaseInfo = It->second;
        // A form's descendants are forms, and so not created by layouts.
        IsForm = IsForm || BaseInfo->IsForm();
        if (IsForm)
            Factory = nullptr;
    }
    auto Info = std::make_unique<TClassInfo>(String(Name), Type, BaseInfo, std::move(Factory),
                                             IsForm, std::move(IsInstance));
    TClassInfo& Added = *Info;
    R.ByName.emplace(String(Name), std::move(Info));
    R.ByType.emplace(Type, &Added);
    R.InOrder.push_back(&Added);
    return Added;
}

void ThrowHandlerOnWrongForm(const String& Handler, const TComponent& Form) {
    const TClassInfo* Class = ComponentClassOf(Form);
    throw std::logic_error("Handler " + Handler + " runs on a form of class " +
                           (Class ? Class->Name() : String("(unregistered)")) +
                           ", which does not have it: the form read another class's layout");
}

} // namespace detail

const TIntegerNames& ColorNames() {
    static const TIntegerNames Names(TPropertyKind::Color, {{"clBlack", clBlack},
                                                            {"clMaroon", clMaroon},
                                                            {"clGreen", clGreen},
                                                            {"clOlive", clOlive},
                                                            {"clNavy", clNavy},
                                                            {"clPurple", clPurple},
                                                            {"clTeal", clTeal},
                                                            {"clGray", clGray},
                                                            {"clSilver", clSilver},
                                                            {"clRed", clRed},
                                                            {"clLime", clLime},
                                                            {"clYellow", clYellow},
                                                            {"clBlue", clBlue},
                                                            {"clFuchsia", clFuchsia},
                                                            {"clAqua", clAqua},
                                                            {"clWhite", clWhite},
                                                            {"clWindow", clWindow},
                                                            {"clWindowText", clWindowText},
                                                            {"clHighlight", clHighlight},
                                                            {"clHighlightText", clHighlightText},
                                                            {"clBtnFace", clBtnFace},
                                                            {"clBtnShadow", clBtnShadow},
                                                            {"clGrayText", clGrayText},
                                                            {"clBtnText", clBtnText},
                                                            {"clBtnHighlight", clBtnHighlight},
                                                            {"cl3DDkShadow", cl3DDkShadow},
                                                            {"cl3DLight", cl3DLight},
                                                            {"clNone", clNone},
                                                            {"clDefault", clDefault}});
    return Names;
}

} // namespace rizeriveva
