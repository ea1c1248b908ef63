#pragma once

#include "data/StoreManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class Runtime;
class Stage;

// The application's entry object and the root of everything drawn. It opens
// the stores on the first frame and reports every error nothing else caught.
// The runtime and the stage outlive it.
class Loftwhack : public DisplayObjectContainer {
public:
    Loftwhack(Runtime& runtime, Stage& stage);
    ~Loftwhack() override;

    std::unique_ptr<StoreManager> storeManager;

    // The screen, not the window: on the desktop the window stands for it.
    int stageWidth() const;
    int stageHeight() const;

    // Non-zero once start-up has failed and the application must end.
    int exitStatus() const { return exitStatus_; }

    void uncaughtErrorHandler(std::exception_ptr error);
    // The id and text an escaping error is reported with.
    struct Report {
        std::string id;
        std::string text;
    };
    static Report describeError(std::exception_ptr error, const std::string& stateName);

private:
    void initDataStore();
    void showSplash();
    void reactivate();
    void deactivate();
    void exiting();
    std::string currentStateName() const;

    Runtime& runtime_;
    Stage& stage_;
    int exitStatus_ = 0;
    std::vector<Connection> connections_;
    Connection firstFrame_;
};
