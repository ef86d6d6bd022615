// The form conventions of FormConventions.h.
#include "foundation/FormConventions.h"

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Screen.h"

void CenterForm(TCustomForm* form)
{
    if (form->FormStyle() == fsMDIChild) {
        const TCustomForm* main = Application->MainForm();
        if (!main) return;
        form->SetBounds((main->Width() - form->Width()) / 2 - 6, (main->ClientHeight() - form->Height()) / 2 - 11,
                        form->Width(), form->Height());
        return;
    }
    form->SetBounds((Screen->Width() - form->Width()) / 2, (Screen->Height() - form->Height()) / 2 - 2, form->Width(),
                    form->Height());
}
