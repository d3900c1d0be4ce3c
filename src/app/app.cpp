#include "app/app.h"

#include <QTimer>

#include <vector>

namespace {
App* g_app = nullptr;
std::vector<std::unique_ptr<platform::Form>>& Deferred()
{
    static std::vector<std::unique_ptr<platform::Form>> v;
    return v;
}
}  // namespace

void DeferDelete(std::unique_ptr<platform::Form> form)
{
    if (Deferred().empty() && !platform::TestMode())
        QTimer::singleShot(0, [] { FlushDeferredForms(); });
    Deferred().push_back(std::move(form));
}

void FlushDeferredForms()
{
    auto forms = std::move(Deferred());
    Deferred().clear();
    forms.clear();
}

App::App()
{
    g_app = this;
}

App::~App()
{
    FlushDeferredForms();
    if (g_app == this)
        g_app = nullptr;
}

App& app()
{
    return *g_app;
}
