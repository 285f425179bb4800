#pragma once
// The built-in pictures, by the name of the control that holds them: the style
// pictures of the editors ("blank", "Classic", "Modern", "Cool"), the slots'
// placeholders ("ClickUsualPic", ...) and highlighted pictures ("HighLiteUsualPic",
// ...), the splash pictures ("Splash1", "Splash2"), and the parking place "temp"
// that code fills. Each picture is read from the resource ":/pictures/<name>.png"
// when first asked for.

#include <QPixmap>

#include <map>
#include <string>

class store {
public:
    // The one store of the program.
    static store& instance();

    // The picture of the control `name`; null for "blank" (no picture), for an
    // empty "temp", and for a picture that is missing.
    QPixmap picture(const std::string& name);
    // Gives the control `name` a picture (used for the parking place "temp").
    void setPicture(const std::string& name, const QPixmap& picture);
    // Forgets every picture given or read, as at start-up.
    void reset() { pictures_.clear(); }

private:
    std::map<std::string, QPixmap> pictures_;
};
