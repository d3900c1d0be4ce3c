#pragma once

#include <memory>

#include "platform/form.h"
#include "platform/vb.h"

// Keeps unloaded forms alive until the event loop is back, so a form may unload itself from
// inside its own handler and the handler still finishes on a live object.
void DeferDelete(std::unique_ptr<platform::Form> form);
void FlushDeferredForms();

// A lazily loaded form, as the old windows were: using the slot loads the form and runs its
// Form_Load; Unload destroys it, and the next use loads a fresh one.
template <class T>
class FormSlot
{
public:
    FormSlot() = default;
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot()
    {
        if (form_)
            form_->Release = nullptr;
    }

    T& operator()()
    {
        if (!form_) {
            form_ = std::make_unique<T>();
            form_->Release = [this] { Release(); };
        }
        form_->Load();
        return *form_;
    }
    T* operator->() { return &(*this)(); }
    bool Loaded() const { return form_ && form_->Loaded(); }
    // The form if it is loaded, without loading it.
    T* IfLoaded() const { return Loaded() ? form_.get() : nullptr; }

    // Runs QueryUnload and Form_Unload; false when the form cancelled.
    bool Unload()
    {
        if (!form_)
            return true;
        if (!form_->QueryAndUnload(platform::vbFormCode))
            return false;
        Release();
        return true;
    }

private:
    void Release()
    {
        if (!form_)
            return;
        form_->Release = nullptr;
        DeferDelete(std::move(form_));
    }
    std::unique_ptr<T> form_;
};
