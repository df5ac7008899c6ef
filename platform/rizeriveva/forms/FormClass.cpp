// What a form publishes to layouts: the registration of TCustomForm and TForm. Apart from
// Forms.cpp, which is about the window.

#include <rizeriveva/forms/Forms.h>

#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/registry/detail/LayoutRecords.h>

namespace rizeriveva {

namespace {

// Values that only the layout keeps: the form has no field for them.
auto Recorded(const char* Key, long long Fallback) {
    return [Key, Fallback](const TCustomForm& Form) {
        return static_cast<int>(detail::RecordedValue(Form, Key).value_or(Fallback));
    };
}

auto Record(const char* Key) {
    return [Key](TCustomForm& Form, int Value) {
        detail::RecordValue(Form, Key, Value);
    };
}

// Forms read their own layouts and are never created by one: no factory.
template <class F>
TClassRegistrar<F> RegisterForm(std::string_view Name, const std::type_info& Base) {
    return TClassRegistrar<F>(
        detail::AddComponentClass(Name, typeid(F), &Base, nullptr, true, [](const TComponent& C) {
            return dynamic_cast<const F*>(&C) != nullptr;
        }));
}

const auto CustomFormRegistered =
    RegisterForm<TCustomForm>("TCustomForm", typeid(TWinControl))
        .Property("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible)
        .Default(false)
        // The outer size records the same; these are read from hand-written layouts only.
        .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .Scaled()
        .NotStored()
        .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .Scaled()
        .NotStored()
        .Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                  BorderIconNames())
        .Default(biSystemMenu | biMinimize | biMaximize)
        .Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle,
                  FormStyleNames())
        .Default(fsNormal)
        .Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition, PositionNames())
        .Default(poDesigned)
        .Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState,
                  WindowStateNames())
        .Default(wsNormal)
        .Property("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll)
        .Default(true)
        // Whatever it says, the creation step runs after the derived constructor's body.
        .Property(
            "OldCreateOrder",
            [](const TCustomForm& F) { return detail::RecordedValue(F, "OldCreateOrder") == 1; },
            [](TCustomForm& F, bool V) { detail::RecordValue(F, "OldCreateOrder", V); })
        .Default(false)
        // The pixel density that the form's positions, sizes and font heights are in: the
        // reader scales a layout to the screen's, and this follows.
        .Property("PixelsPerInch", Recorded("PixelsPerInch", 96), Record("PixelsPerInch"))
        .Scaled()
        .Range(1, 10000)
        .Property("TextHeight", Recorded("TextHeight", 0), Record("TextHeight"))
        .Scaled()
        .StoredWhen(
            [](const TCustomForm& F) { return detail::RecordedValue(F, "TextHeight").has_value(); })
        .Event("OnActivate", &TCustomForm::OnActivate)
        .Event("OnClose", &TCustomForm::OnClose, "TCloseEvent")
        .Event("OnCloseQuery", &TCustomForm::OnCloseQuery, "TCloseQueryEvent")
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnDeactivate", &TCustomForm::OnDeactivate);

const auto FormRegistered = RegisterForm<TForm>("TForm", typeid(TCustomForm));

} // namespace

const detail::TRegistrationsLink detail::FormClassRegistrations{};

} // namespace rizeriveva
