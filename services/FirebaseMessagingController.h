#pragma once
// Push messages. The local stand-in receives none; starting it only logs.
namespace Vantor::Firebase {

class FirebaseMessagingController {
public:
    static void Initialize();
};

}  // namespace Vantor::Firebase
