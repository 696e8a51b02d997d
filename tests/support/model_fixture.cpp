#include "support/model_fixture.h"
