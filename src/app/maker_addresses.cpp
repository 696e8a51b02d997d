/*
 * Keeps the one address record the program shares, built on first use.
 */
#include "app/maker_addresses.h"

namespace kiv {

MakerAddresses& makerAddresses() {
    static MakerAddresses addresses;
    return addresses;
}

}  // namespace kiv
