#include "buffon_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm12::TForm12()
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "Form12";
    f.title = "Buffon-féle tűprobléma";
    f.titleDesignWidth = 392;
    f.bottomRow.push_back(R::MakeButton(Button1, "Button1", "Tű leejtése k-szor", 8, RepeatRole));
    f.bottomRow.push_back(R::MakeButton(Button5, "Button5", "Másik törvény", 128, BackRole));
    f.bottomRow.push_back(R::MakeButton(Button6, "Button6", "Kilépés", 248, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(Panel3, "Panel3", 365));
    f.bottomRow.push_back(R::MakeKField(Edit1, "Edit1", 410).OpenText("1"));
    struct Info {
        QLabel*& member;
        const char* name;
        const char* caption;
        int top;
    };
    const Info panels[] = { { Panel4, "Panel4", "Leejtések száma", 108 },
        { Panel5, "Panel5", "Vonalra esések száma", 136 },
        { Panel6, "Panel6", "A kettő aránya", 164 }, { Panel7, "Panel7", "Eltérés", 196 } };
    for (const Info& p : panels)
        f.topLeft.push_back(
            R::MakePanel(p.member, p.name, p.caption, 8, 260, p.top).OpenText(" ").BackText(" "));
    f.stackTopLeft = true;
    f.stackGap = 0;
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    BuildFrame(std::move(f));
}
