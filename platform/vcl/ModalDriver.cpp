// The driver of modal moments: none (the window system) unless a test installs one.
#include "vcl/ModalDriver.h"

namespace {

std::shared_ptr<ModalDriver>& Driver()
{
    static std::shared_ptr<ModalDriver> driver;
    return driver;
}

}  // namespace

void SetModalDriver(std::shared_ptr<ModalDriver> driver) { Driver() = std::move(driver); }

ModalDriver* CurrentModalDriver() { return Driver().get(); }
