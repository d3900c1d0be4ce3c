/*
 * Makes a form on first use and, on unload, hands it to DeferDelete instead of destroying it,
 * leaving the slot empty for a fresh one.
 */
#pragma once

// The members of FormSlot<T>; included where the slots are instantiated, with T's header.
#include "app/form_slot.h"
#include "platform/form.h"
#include "platform/vb.h"

template <class T>
FormSlot<T>::~FormSlot()
{
    if (form_)
        form_->Release = nullptr;
}

template <class T>
T& FormSlot<T>::operator()()
{
    if (!form_) {
        form_ = std::make_unique<T>();
        form_->Release = [this] { Release(); };
    }
    form_->Load();
    return *form_;
}

template <class T>
bool FormSlot<T>::Loaded() const
{
    return form_ && form_->Loaded();
}

template <class T>
bool FormSlot<T>::Unload()
{
    if (!form_)
        return true;
    if (!form_->QueryAndUnload(platform::vbFormCode))
        return false;
    Release();
    return true;
}

template <class T>
void FormSlot<T>::Release()
{
    if (!form_)
        return;
    // The form outlives its stay in the slot, so the callback holding this slot's pointer is cut
    // before the handover.
    form_->Release = nullptr;
    DeferDelete(std::move(form_));
}
