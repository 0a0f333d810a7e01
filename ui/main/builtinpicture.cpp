#include "ui/main/builtinpicture.h"

#include <QFile>

QImage BuiltInPicture::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    constexpr QByteArrayView HeaderEnd("ENDHDR\n");
    const qsizetype end = bytes.indexOf(HeaderEnd);
    if (!bytes.startsWith("P7\n") || end < 0)
        return {};

    int width = 0, height = 0, depth = 0, maxValue = 0;
    for (const QByteArray &line : bytes.left(end).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() != 2)
            continue;
        const int value = words[1].toInt();
        if (words[0] == "WIDTH")
            width = value;
        else if (words[0] == "HEIGHT")
            height = value;
        else if (words[0] == "DEPTH")
            depth = value;
        else if (words[0] == "MAXVAL")
            maxValue = value;
    }
    const qsizetype offset = end + HeaderEnd.size();
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || maxValue != 255
        || (depth != 3 && depth != 4) || bytes.size() - offset < qsizetype(width) * height * depth)
        return {};

    // A view of the samples, converted into an image of its own before they go.
    const QImage samples(reinterpret_cast<const uchar *>(bytes.constData() + offset), width, height,
                         qsizetype(width) * depth,
                         depth == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return samples.convertToFormat(depth == 4 ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
}
