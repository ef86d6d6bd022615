// Inside the run time: whether the calling thread has initialised COM (Apartment.cpp).
#pragma once

bool ThreadHasInitialisedCom();
