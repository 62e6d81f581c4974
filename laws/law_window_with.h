// SPDX-License-Identifier: GPL-3.0-or-later
// A law window and the core it owns: the core's mathematics and state as a member, bound to the
// window's plot and the program's random stream, and the readout taken from it. Written once
// for every law window.
#pragma once

#include "frame/law_window.h"
#include "frame/program_context.h"

#include <type_traits>
#include <utility>

// `Base` is LawWindow or a layer over it shared by several windows; a shared layer that works on
// the core through a reference of its own is made from (context, core). `Dialog`, where given, is
// the settings dialog behind "Beállítás", whose accepted settings the window reads.
template <typename Core, typename Base = LawWindow, typename Dialog = void>
class LawWindowWith : public Base {
public:
    // The window's core: what it has drawn and counted.
    Core& State() { return core_; }
    const Core& State() const { return core_; }

    // The settings dialog behind "Beállítás".
    template <typename D = Dialog>
    requires(!std::is_void_v<D>) void Bind(D& dialog)
    {
        dialog_ = &dialog;
        this->UseSettingsDialog(dialog);
    }

protected:
    template <typename... CoreArgs>
    explicit LawWindowWith(ProgramContext& context, CoreArgs&&... coreArgs)
        : LawWindowWith(std::bool_constant<!std::is_same_v<Base, LawWindow>> {}, context,
            std::forward<CoreArgs>(coreArgs)...)
    {
    }

    // Once the frame is built: the core draws on this window's plot, from the program's stream.
    void AttachCore() { core_.Attach(this->Plot(), this->Context().random); }

    Readout ReadoutLines() const override { return core_.ReadoutLines(this->Numbers()); }
    QString DescriptionOfPicture() const override { return core_.Description(this->Numbers()); }
    // The laws whose picture does not show the course itself keep it for the chart.
    CourseView CourseChart() const override
    {
        if constexpr (requires(const Core& c) { c.CourseChart(); })
            return core_.CourseChart();
        else
            return {};
    }

    Core core_;
    Dialog* dialog_ = nullptr;

private:
    // The shared layer only keeps the reference; the core is made right after it.
    template <typename... CoreArgs>
    LawWindowWith(std::true_type, ProgramContext& context, CoreArgs&&... coreArgs)
        : Base(context, core_)
        , core_(std::forward<CoreArgs>(coreArgs)...)
    {
    }
    template <typename... CoreArgs>
    LawWindowWith(std::false_type, ProgramContext& context, CoreArgs&&... coreArgs)
        : Base(context)
        , core_(std::forward<CoreArgs>(coreArgs)...)
    {
    }
};
