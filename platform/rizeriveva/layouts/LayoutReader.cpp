/*
 * Turns a layout text into live components under a root that the caller already has. The parsed
 * tree is walked once, parents before children: each object is created, named, given its parent
 * and its plain properties, while sibling orders, component references and event handlers are
 * queued. After the walk the queues are worked off in that order, and only then does loading end
 * for the created components and the root. Errors in the layout are thrown as ELayoutError with
 * the line, what was expected and what was found. If the read ends early, the components created
 * so far are deleted again.
 */
#include <rizeriveva/layouts/LayoutReader.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/registry/detail/LayoutRecords.h>

// A layout may name any class of the layer, also one that the program never mentions: each of
// these headers links its module's registrations in (Registry.h, "Linking").
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rizeriveva {

namespace {

// A program makes many forms of one class, each from the same layout text: the text is parsed
// once, and each form reads a copy of the tree. Long texts are parsed each time instead of
// being kept.
TLayoutObject ParsedLayout(const TLayoutSource& Source) {
    // The two limits bound what stays in memory: at most 8 entries, with texts of up to 65536
    // bytes each.
    constexpr size_t kMaxKeptText = 64 * 1024;
    constexpr size_t kMaxKept = 8;
    struct Parsed {
        String Name;
        String Text;
        TLayoutLimits Limits;
        TLayoutObject Tree;
    };
    static std::vector<Parsed> Kept;
    // The name and the limits went into the parse as well, so an equal text alone is not enough
    // for a match.
    for (const Parsed& Entry : Kept)
        if (Entry.Text == Source.Text && Entry.Name == Source.Name && Entry.Limits == Source.Limits)
            return Entry.Tree;
    // If this throws, Kept stays as it was, so a text that fails is parsed anew each time.
    TLayoutObject Tree = ParseLayout(Source.Text, Source.Name, Source.Limits);
    if (Source.Text.size() <= kMaxKeptText) {
        // The entry added first goes, however often it was used: with 8 kept, a ninth text pushes
        // out the first.
        if (Kept.size() == kMaxKept)
            Kept.erase(Kept.begin());
        Kept.push_back({Source.Name, Source.Text, Source.Limits, Tree});
    }
    return Tree;
}

// Serves both a layout that states no PixelsPerInch and a program without a screen.
constexpr int kDefaultDensity = 96;
// Stands for no component in a reference. ClaimName refuses it as a component's name, so that it
// stays unambiguous.
constexpr const char* kNoReference = "nil";

int ScreenDensity() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? qRound(Screen->logicalDotsPerInch()) : kDefaultDensity;
}

String Quoted(std::string_view Text) {
    String Result;
    Result.reserve(Text.size() + 2);
    Result.append(1, '\'').append(Text).append(1, '\'');
    return Result;
}

// Words a found value for error messages. The empty string at the end only serves a kind that the
// switch does not list.
String Describe(const TLayoutValue& Value) {
    switch (Value.kind) {
    case TLayoutValue::Kind::Integer:
        return std::to_string(Value.integer);
    case TLayoutValue::Kind::String:
        return "the string " + Quoted(Value.text);
    case TLayoutValue::Kind::Identifier:
        return Quoted(Value.text);
    case TLayoutValue::Kind::Set:
        return "a set";
    case TLayoutValue::Kind::StringList:
        return "a list of strings";
    }
    return {};
}

String JoinNames(const TNamedValues& Names) {
    String Joined;
    for (const TNamedValue& Name : Names)
        Joined += (Joined.empty() ? "" : ", ") + Name.Name;
    return Joined;
}

// The result points into Names and lasts only as long as that list is neither destroyed nor
// changed. The comparison is exact, case included, and the first match wins.
const TNamedValue* FindName(const TNamedValues& Names, std::string_view Name) {
    auto It = std::find_if(Names.begin(), Names.end(),
                           [&](const TNamedValue& N) { return N.Name == Name; });
    return It == Names.end() ? nullptr : &*It;
}

// Relative, forward slashes, never leaving the folder: a layout cannot reach other files.
bool IsRelativeFileName(std::string_view Name) {
    // A colon is refused because it could start a Qt resource path or follow a drive letter.
    if (Name.empty() || Name.front() == '/' || Name.find('\\') != std::string_view::npos ||
        Name.find(':') != std::string_view::npos)
        return false;
    size_t Start = 0;
    for (;;) {
        // Without a further slash, find gives npos, which min turns into the end of the name. So
        // a/b.xpm passes as the segments a and b.xpm, a/../b.xpm stops at its second segment, and
        // a//b.xpm or a trailing slash yields an empty segment and is refused.
        const size_t Slash = std::min(Name.find('/', Start), Name.size());
        const std::string_view Segment = Name.substr(Start, Slash - Start);
        if (Segment.empty() || Segment == "..")
            return false;
        if (Slash == Name.size())
            return true;
        Start = Slash + 1;
    }
}

// Serves one Read call: the names and queues that it fills are not reset, so another read needs a
// new Reader. The root and the source are held by reference and must outlive it.
class Reader {
public:
    // A density above 0 in the source takes precedence over the screen's, so a caller can fix the
    // scaling whatever the screen is.
    Reader(TComponent& Root, const TLayoutSource& Source)
        : FRoot(Root), FSource(Source),
          FScreenDensity(Source.ScreenPixelsPerInch > 0 ? Source.ScreenPixelsPerInch
                                                        : ScreenDensity()) {}

    void Read() {
        // Values move out of the tree into the components, so a long string is not copied.
        TLayoutObject Tree = ParsedLayout(FSource);
        // Parsing stays outside the try, as nothing has been created by then.
        try {
            ReadTree(Tree);
        } catch (...) {
            // The root itself is not deleted, since it belongs to the caller; properties already
            // set on it stay set.
            DestroyCreated();
            throw;
        }
    }

private:
    // A reference may name a component that comes later in the layout, so the name waits here
    // until all of them exist. Line is kept for the error message.
    struct PendingReference {
        TComponent* Component;
        const TPropertyInfo* Property;
        String Target;
        int Line;
    };
    // FindHandler has already checked the handler when an entry is queued, so no line is kept for
    // a later message.
    struct PendingHandler {
        TComponent* Component;
        const TPropertyInfo* Property;
        const THandlerInfo* Handler;
    };
    // A position among siblings can only be met once they all exist, so it waits here.
    struct PendingOrder {
        TComponent* Component;
        const TPropertyInfo* Property;
        long long Value;
        int Line;
    };

    void ReadTree(TLayoutObject& Tree) {
        FRootClass = FindComponentClass(Tree.className);
        if (!FRootClass)
            Fail(Tree.line, "a registered class", "class " + Tree.className);
        // While a form's base constructor reads, the form is only that base: the layout's class
        // must derive from it, and its handlers bind to the derived class lazily.
        if (const TClassInfo* Current = ComponentClassOf(FRoot);
            Current && !FRootClass->InheritsFrom(*Current))
            Fail(Tree.line, "a class derived from " + Current->Name(), "class " + Tree.className);
        // Needed before the first property is applied, since ScaledInteger divides by it;
        // PixelsPerInch itself may stand anywhere among the root's properties.
        FLayoutDensity = LayoutDensity(Tree);
        detail::RecordLayoutOrigin(FRoot, {FSource.Name, Tree.line});

        // Loading begins on the root before its first property and ends on it last, after the
        // components created here.
        detail::BeginLoading(&FRoot);
        FRoot.SetName(Tree.name);
        // The root's name is entered too, so that ClaimName refuses a child that repeats it.
        FNames.emplace(Tree.name, Tree.line);
        ApplyProperties(FRoot, *FRootClass, Tree);
        for (TLayoutObject& Child : Tree.children)
            ReadComponent(Child, FRoot);

        // Handlers are connected after the last property is set, so no setter called by this
        // reader can run a handler that the layout names. They are connected before loading ends,
        // so anything that EndLoading sets off finds them in place.
        ApplySiblingOrders();
        ResolveReferences();
        ConnectHandlers();
        // Parents come before their children here, as ReadComponent records a component before it
        // descends.
        for (TComponent* Component : FCreated)
            detail::EndLoading(Component);
        detail::EndLoading(&FRoot);
    }

    // Looks only at the root object's own properties, and the first PixelsPerInch decides. The
    // lower bound of 1 keeps zero out of the division in ScaledInteger.
    int LayoutDensity(const TLayoutObject& Tree) const {
        for (const TLayoutProperty& Property : Tree.properties) {
            if (Property.path != "PixelsPerInch")
                continue;
            const TLayoutValue& Value = Property.value;
            if (Value.kind != TLayoutValue::Kind::Integer || Value.integer < 1 ||
                Value.integer > 10000)
                Fail(Property.line, "an integer from 1 to 10000", Describe(Value));
            return static_cast<int>(Value.integer);
        }
        return kDefaultDensity;
    }

    // Works depth first: a component's own properties are applied before its children are read, so
    // the children meet a parent that has its stored values, apart from the queued ones.
    void ReadComponent(TLayoutObject& Object, TComponent& Container) {
        const TClassInfo* Class = FindComponentClass(Object.className);
        if (!Class)
            Fail(Object.line, "a registered component class", "class " + Object.className);
        if (!Class->CanCreate())
            Fail(Object.line, "a component class that a layout can create",
                 (Class->IsForm() ? "form class " : "class without a public constructor ") +
                     Object.className);
        ClaimName(Object);

        // The root is the owner whatever the container, which is why ComponentsByName and
        // DestroyCreated look only at the root's list.
        std::unique_ptr<TComponent> New(Class->Create(&FRoot));
        // Recorded while New still holds the component: if push_back throws, New deletes it.
        // Releasing first would leave a component that DestroyCreated does not know of.
        FCreated.push_back(New.get());
        TComponent& Component = *New.release();
        detail::BeginLoading(&Component);
        Component.SetName(Object.name);
        // A component that is no control skips this step and may stand inside any container.
        if (auto* Control = dynamic_cast<TControl*>(&Component)) {
            auto* Parent = dynamic_cast<TWinControl*>(&Container);
            if (!Parent)
                Fail(Object.line, "a control inside the form or a windowed control",
                     Object.name + " inside " + Container.Name() + ", which holds no controls");
            // Done before the properties are applied, so that their setters already find the
            // control in its parent.
            Control->SetParent(Parent);
        }
        ApplyProperties(Component, *Class, Object);
        for (TLayoutObject& Child : Object.children)
            ReadComponent(Child, Component);
    }

    void ClaimName(const TLayoutObject& Object) {
        if (Object.name == kNoReference)
            Fail(Object.line, "a component name other than nil", Quoted(Object.name));
        // On a duplicate, emplace leaves the earlier entry alone and It points to it, so the
        // message can give the line of the first use.
        auto [It, Inserted] = FNames.emplace(Object.name, Object.line);
        if (!Inserted)
            Fail(Object.line, "a name that no other component of the layout has",
                 Quoted(Object.name) + ", the name of the one at line " +
                     std::to_string(It->second));
    }

    void ApplyProperties(TComponent& Component, const TClassInfo& Class, TLayoutObject& Object) {
        for (TLayoutProperty& Stored : Object.properties) {
            const TPropertyInfo* Property = Class.FindProperty(Stored.path);
            if (!Property)
                Fail(Stored.line, "a published property of " + Class.Name(), Quoted(Stored.path));
            // Matters for the root: while its base constructor runs, the object is not yet an
            // instance of the layout's class, so a property declared by the derived class cannot
            // be set on it.
            if (!Property->Owner->IsInstance(Component))
                throw std::logic_error("Property " + Property->Name + " of " +
                                       Property->Owner->Name() +
                                       " set on a component that is not one (yet)");
            ApplyProperty(Component, *Property, Stored);
        }
    }

    void ApplyProperty(TComponent& Component, const TPropertyInfo& Property,
                       TLayoutProperty& Stored) {
        // References and events are only queued, pictures go through files first, and the other
        // kinds are converted from the stored value alone.
        switch (Property.Kind) {
        case TPropertyKind::Component:
            if (Stored.value.kind != TLayoutValue::Kind::Identifier)
                Fail(Stored.line, ExpectedReference(Property), Describe(Stored.value));
            FReferences.push_back({&Component, &Property, Stored.value.text, Stored.line});
            return;
        case TPropertyKind::Event:
            // Looked up at once, so that an unknown name fails here with its line; binding waits
            // for ConnectHandlers.
            FHandlers.push_back({&Component, &Property, FindHandler(Property, Stored)});
            return;
        case TPropertyKind::Picture:
            ApplyPicture(Component, Property, Stored);
            return;
        case TPropertyKind::PictureList:
            ApplyPictureList(Component, Property, Stored);
            return;
        default:
            break;
        }
        TPropertyValue Value = Convert(Property, Stored);
        // A sibling order must be of a kind that Convert returns as long long; for another,
        // std::get would throw std::bad_variant_access.
        if (Property.SiblingOrder)
            FOrders.push_back({&Component, &Property, std::get<long long>(Value), Stored.line});
        else
            Set(Component, Property, Value, Stored.line);
    }

    // A setter that refuses a value (a form style that its window no longer allows, say)
    // refuses the layout's line that gave it.
    void Set(TComponent& Component, const TPropertyInfo& Property, const TPropertyValue& Value,
             int Line) const {
        // The clauses are tried in order. As std::bad_alloc is itself a std::exception, it must be
        // caught before the last clause, or running out of memory would be reported as a refused
        // value. An ELayoutError already carries its own line and passes unchanged.
        try {
            Property.Set(Component, Value);
        } catch (const ELayoutError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& Refused) {
            Fail(Line, "a value that " + Property.Owner->Name() + "." + Property.Name + " takes",
                 String("one it refuses: ") + Refused.what());
        }
    }

    // Takes a string or list out of the stored value.
    TPropertyValue Convert(const TPropertyInfo& Property, TLayoutProperty& Stored) const {
        TLayoutValue& Value = Stored.value;
        using Kind = TLayoutValue::Kind;
        switch (Property.Kind) {
        case TPropertyKind::Integer:
        case TPropertyKind::Color:
            // A named value is returned as it is, without the range check and scaling of
            // ScaledInteger. An unknown name goes on to the kind check below and fails there.
            if (Value.kind == Kind::Identifier)
                if (const TNamedValue* Named = FindName(Property.Names, Value.text))
                    return Named->Value;
            if (Value.kind != Kind::Integer)
                Fail(Stored.line, ExpectedInteger(Property), Describe(Value));
            return ScaledInteger(Property, Stored);
        case TPropertyKind::Boolean:
            // The spelling must be exact: true in lower case is refused.
            if (Value.kind == Kind::Identifier && (Value.text == "True" || Value.text == "False"))
                return Value.text == "True";
            Fail(Stored.line, "True or False", Describe(Value));
        case TPropertyKind::String:
            if (Value.kind != Kind::String)
                Fail(Stored.line, "a quoted string", Describe(Value));
            // Nothing may read the stored text after the move; this holds because each stored
            // property is applied once.
            return std::move(Value.text);
        case TPropertyKind::StringList:
            if (Value.kind != Kind::StringList)
                Fail(Stored.line, "a list of strings in ( )", Describe(Value));
            return std::move(Value.items);
        case TPropertyKind::Enum:
            if (Value.kind == Kind::Identifier)
                if (const TNamedValue* Named = FindName(Property.Names, Value.text))
                    return Named->Value;
            Fail(Stored.line, "one of " + JoinNames(Property.Names), Describe(Value));
        case TPropertyKind::Set: {
            if (Value.kind != Kind::Set)
                Fail(Stored.line, "a set of " + JoinNames(Property.Names) + " in [ ]",
                     Describe(Value));
            // The names' values are combined as bits: names worth 1 and 4 give 5, a name given
            // twice changes nothing, and an empty set gives 0.
            long long Bits = 0;
            for (const std::string& Item : Value.items) {
                const TNamedValue* Named = FindName(Property.Names, Item);
                if (!Named)
                    Fail(Stored.line, "one of " + JoinNames(Property.Names) + " in the set",
                         Quoted(Item));
                Bits |= Named->Value;
            }
            return Bits;
        }
        default:
            throw std::logic_error("Property kind not converted here");
        }
    }

    long long ScaledInteger(const TPropertyInfo& Property, const TLayoutProperty& Stored) const {
        const long long Value = Stored.value.integer;
        const String Range = "an integer from " + std::to_string(Property.Min) + " to " +
                             std::to_string(Property.Max);
        // The stored number is checked before it is scaled, which also bounds the product below.
        if (Value < Property.Min || Value > Property.Max)
            Fail(Stored.line, Range, Describe(Stored.value));
        if (!Property.Scaled || FLayoutDensity == FScreenDensity)
            return Value;
        // Halves round away from zero, so that -11 and 11 scale alike. Both factors are at
        // most 32 and 14 bits wide here, so the product fits.
        const long long Product = Value * FScreenDensity;
        const long long Half = FLayoutDensity / 2;
        // Adding half the divisor turns the truncating division into rounding. From 96 to 144, 11
        // gives (1584 + 48) / 96 = 17 and -11 gives (-1584 - 48) / 96 = -17; plain division would
        // give 16 and -16.
        const long long Scaled = (Product >= 0 ? Product + Half : Product - Half) / FLayoutDensity;
        // A number can pass the first check and fail here: with a Max of 1000, a stored 800
        // becomes 1200 when scaled from 96 to 144.
        if (Scaled < Property.Min || Scaled > Property.Max)
            Fail(Stored.line, Range + " once scaled to the screen",
                 Describe(Stored.value) + ", scaled to " + std::to_string(Scaled));
        return Scaled;
    }

    static String ExpectedInteger(const TPropertyInfo& Property) {
        if (Property.Kind == TPropertyKind::Color)
            return "a colour: an integer or a name such as clBtnFace";
        if (Property.Names.empty())
            return "an integer";
        return "an integer or one of " + JoinNames(Property.Names);
    }

    static String ExpectedReference(const TPropertyInfo& Property) {
        return "the name of a component of class " + ClassNameOf(Property.ReferenceType) +
               " or nil";
    }

    // Searches the root's class also for the events of a child, since the handlers a layout names
    // belong to the root.
    const THandlerInfo* FindHandler(const TPropertyInfo& Property,
                                    const TLayoutProperty& Stored) const {
        if (Stored.value.kind != TLayoutValue::Kind::Identifier)
            Fail(Stored.line, "the name of a handler of " + FRootClass->Name(),
                 Describe(Stored.value));
        const THandlerInfo* Handler = FRootClass->FindHandler(Stored.value.text);
        if (!Handler)
            Fail(Stored.line, "the name of a handler of " + FRootClass->Name(),
                 Quoted(Stored.value.text));
        // The name alone says nothing about the arguments, so the types are compared before the
        // handler is accepted.
        if (Handler->Type != Property.EventType)
            Fail(Stored.line, "a handler of kind " + Property.EventKind,
                 Quoted(Stored.value.text) + ", which takes other arguments");
        return Handler;
    }

    // Pictures are copied into the component; the bitmaps read here go with this call.
    void ApplyPicture(TComponent& Component, const TPropertyInfo& Property,
                      const TLayoutProperty& Stored) {
        if (Stored.value.kind != TLayoutValue::Kind::String)
            Fail(Stored.line, "the quoted file name of an XPM picture", Describe(Stored.value));
        // An empty file name is allowed: nothing is loaded, and the setter receives an empty
        // bitmap.
        TBitmap Picture;
        if (!Stored.value.text.empty())
            LoadPicture(Picture, Stored.value.text, Stored.line);
        Set(Component, Property, static_cast<const TBitmap*>(&Picture), Stored.line);
    }

    void ApplyPictureList(TComponent& Component, const TPropertyInfo& Property,
                          const TLayoutProperty& Stored) {
        if (Stored.value.kind != TLayoutValue::Kind::StringList)
            Fail(Stored.line, "a list of quoted file names of XPM pictures in ( )",
                 Describe(Stored.value));
        TPictureList Pictures;
        // Unlike in ApplyPicture, an empty name fails here, as IsRelativeFileName refuses it. A
        // failure at one file ends the call before Set, so the component never gets part of a
        // list.
        for (const std::string& FileName : Stored.value.items) {
            auto Picture = std::make_shared<TBitmap>();
            LoadPicture(*Picture, FileName, Stored.line);
            Pictures.push_back(std::move(Picture));
        }
        Set(Component, Property, Pictures, Stored.line);
    }

    void LoadPicture(TBitmap& Picture, const String& FileName, int Line) const {
        // Checked before the folder is put in front, so that no absolute name and no .. segment
        // gets into Path.
        if (!IsRelativeFileName(FileName))
            Fail(Line, "a picture file name relative to the layout's picture folder",
                 Quoted(FileName));
        String Folder = FSource.PictureFolder;
        // The folders icons and icons/ both lead to icons/ok.xpm; with an empty folder the name is
        // used as it stands.
        if (!Folder.empty() && Folder.back() != '/')
            Folder += '/';
        const String Path = Folder + FileName;
        if (!detail::LoadLayoutPicture(Picture, Path, FileName))
            Fail(Line, "a readable XPM picture file", Quoted(FileName) + " (" + Path + ")");
    }

    // The lowest positions first: each lands where it belongs and stays there, whatever order
    // the siblings were created in.
    void ApplySiblingOrders() {
        // Siblings stored with 2, 0 and 1 are set in the order 0, 1, 2. The sort is stable, so
        // equal positions are set in the order in which the layout gave them.
        std::stable_sort(
            FOrders.begin(), FOrders.end(),
            [](const PendingOrder& A, const PendingOrder& B) { return A.Value < B.Value; });
        for (const PendingOrder& Order : FOrders)
            Set(*Order.Component, *Order.Property, Order.Value, Order.Line);
    }

    // Each name once, as FindComponent would find it (the first owned component of that name),
    // so that resolving costs the same per reference however many components there are.
    std::unordered_map<String, TComponent*> ComponentsByName() const {
        std::unordered_map<String, TComponent*> Names;
        for (int I = 0; I < FRoot.ComponentCount(); ++I)
            if (TComponent* Owned = FRoot.Components(I); !Owned->Name().empty())
                Names.try_emplace(Owned->Name(), Owned);
        return Names;
    }

    void ResolveReferences() {
        if (FReferences.empty())
            return;
        const auto Names = ComponentsByName();
        for (const PendingReference& Reference : FReferences) {
            TComponent* Target = nullptr;
            // For nil, Target stays null and the setter is still called, with that null.
            if (Reference.Target != kNoReference) {
                // The root is not among its own components, so the name map cannot find it and it
                // is compared separately.
                if (Reference.Target == FRoot.Name()) {
                    Target = &FRoot;
                } else if (auto Found = Names.find(Reference.Target); Found != Names.end()) {
                    Target = Found->second;
                }
                if (!Target)
                    Fail(Reference.Line, ExpectedReference(*Reference.Property),
                         Quoted(Reference.Target) + ", which names no component");
                // Tests the object that was found, because a name that exists may still belong to
                // a component of the wrong class.
                if (!Reference.Property->AcceptsReference(*Target))
                    Fail(Reference.Line, ExpectedReference(*Reference.Property),
                         Quoted(Reference.Target) + ", a " + ClassNameOf(typeid(*Target)));
            }
            // The alternative is named outright, so that a null Target also arrives as a
            // TComponent pointer.
            Set(*Reference.Component, *Reference.Property,
                TPropertyValue(std::in_place_type<TComponent*>, Target), Reference.Line);
        }
    }

    // Bind receives the root even when the event belongs to a child, since FindHandler took the
    // handler from the root's class.
    void ConnectHandlers() {
        for (const PendingHandler& Pending : FHandlers)
            Pending.Property->Set(*Pending.Component, TEventBinding{Pending.Handler->Name,
                                                                    Pending.Handler->Bind(FRoot)});
    }

    // The newest first, so that children go before their parents; one that went with another
    // is no longer among the root's components. The root's list is looked at again only when
    // a deletion changed it by more than the one component.
    void DestroyCreated() {
        // Pointers from FCreated are only compared at first, because a component may already have
        // gone with another one; it is deleted only if the root still lists it.
        std::unordered_set<const TComponent*> Owned;
        for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) {
            const int Before = FRoot.ComponentCount();
            if (Owned.empty())
                for (int I = 0; I < Before; ++I)
                    Owned.insert(FRoot.Components(I));
            if (!Owned.erase(*It))
                continue;
            delete *It;
            // If one deletion takes a second component along, the count falls by 2 instead of 1.
            // The set may then hold a dead pointer, so it is emptied and filled again on the next
            // turn.
            if (FRoot.ComponentCount() != Before - 1)
                Owned.clear();
        }
        FCreated.clear();
    }

    // Being noreturn, it lets a case in Convert end with a call to it, without a return or a fall
    // into the next case.
    [[noreturn]] void Fail(int Line, std::string_view Expected, std::string_view Found) const {
        throw ELayoutError(FSource.Name, Line, Expected, Found);
    }

    TComponent& FRoot;
    const TLayoutSource& FSource;
    // Set at the start of ReadTree, before any property is applied; FindHandler depends on it.
    const TClassInfo* FRootClass = nullptr;
    int FScreenDensity;
    int FLayoutDensity = kDefaultDensity;
    std::map<String, int> FNames; // component name -> line
    // In order of creation and without the root, which DestroyCreated must leave alone.
    std::vector<TComponent*> FCreated;
    std::vector<PendingReference> FReferences;
    std::vector<PendingHandler> FHandlers;
    std::vector<PendingOrder> FOrders;
};

} // namespace

TLayoutSource LayoutResource(const String& Name) {
    const String Path = ":/layouts/" + Name + ".layout";
    QFile File(QString::fromStdString(Path));
    if (!File.open(QIODevice::ReadOnly))
        throw ELayoutError(Name, 0, "an embedded layout " + Path, "none");
    // Only Name and Text are filled in; the limits, picture folder and screen density keep the
    // defaults of TLayoutSource.
    TLayoutSource Source;
    Source.Name = Name;
    Source.Text = File.readAll().toStdString();
    return Source;
}

// The Reader lives for this one statement, so its references to Root and Source do not outlast the
// call.
void ReadComponentLayout(TComponent& Root, const TLayoutSource& Source) {
    Reader(Root, Source).Read();
}

} // namespace rizeriveva
