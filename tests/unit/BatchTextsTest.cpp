// The words of a batch: each failure and note told as the user reads it, the details under the
// end message, the end message itself, a batch's summary and why the computer is kept awake.

#include "batch/BatchTexts.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace kestrine;

// Our own words for the kinds that no FFmpeg line tells, with what they concern.
TEST(BatchTexts, OurWordsForEachKind) {
    using enum TFailureKind;
    // Each case pairs one TFailure with the exact text ReasonText must give. The TFailure is built
    // with designated initializers, so fields left out keep their defaults. Most kinds get fixed
    // words filled with subject, format, figure or the error's own message. FFmpegFailed gives
    // only FFmpeg's lines, each after "FFmpeg: ".
    const struct {
        TFailure failure;
        const char* text;
    } cases[] = {
        {{.kind = OutputIsInput},
         "The output would be the input file itself; FFmpeg would destroy it."},
        {{.kind = OverwriteDeclined}, "The existing output file was kept (not overwritten)."},
        {{.kind = OutputInUse}, "The output file is in use."},
        {{.kind = InputMissing}, "The file does not exist."},
        {{.kind = InputIsFolder}, "This is a folder, not a file."},
        {{.kind = NotStarted}, "Not converted: FFmpeg could not be started."},
        {{.kind = CannotDecode, .subject = "ACE2", .ffmpegLines = {"[aiff] codec tag: ACE2"}},
         "FFmpeg cannot decode what the file holds: it does not know its compression.\n"
         "FFmpeg: [aiff] codec tag: ACE2"},
        {{.kind = NoSound}, "The file has no sound."},
        {{.kind = NoPicture}, "The file has no picture."},
        {{.kind = EncoderMissing, .subject = "libfaac", .format = "aac"},
         "This FFmpeg has no \"libfaac\" encoder and no other aac encoder to use instead."},
        {{.kind = EncoderMissing, .subject = "nosuchcodec"},
         "This FFmpeg has no \"nosuchcodec\" encoder."},
        {{.kind = Refused, .subject = "Not for this FFmpeg."}, "Not for this FFmpeg."},
        {{.kind = CutShort, .figure = 48},
         "The input seems cut short or damaged: FFmpeg read about 48% of its length. What FFmpeg "
         "converted was kept; the rest is missing."},
        {{.kind = DiskFull, .error = ENOSPC}, "The disk is full.\n(No space left on device)"},
        {{.kind = OutputFolderMissing, .error = ENOENT},
         "The output folder does not exist.\n(No such file or directory)"},
        {{.kind = OutputNotRenamed, .error = EXDEV},
         "The finished output could not be given its name.\n(Invalid cross-device link)"},
        {{.kind = OutputAppeared},
         "A file of the output's name appeared during the conversion; it was kept."},
        {{.kind = PipeFailed}, "Reading FFmpeg's output failed."},
        {{.kind = FFmpegFailed, .figure = 0, .ffmpegLines = {"one", "two"}},
         "FFmpeg: one\nFFmpeg: two"},
    };
    // The comparison is exact, so any change of wording or punctuation breaks the matching case.
    // The same goes for the "\n(" that puts the error number's message on its own line.
    for (const auto& c : cases)
        EXPECT_EQ(ReasonText(c.failure), c.text);
    // A default TFailure, whose kind is unset, gives an empty text rather than a generic message.
    EXPECT_EQ(ReasonText({}), "");
}

TEST(BatchTexts, StartErrorsNameTheStepAndTheErrorNumber) {
    // With no subject, the step is creating the process, and the error number follows "!" with no
    // space: ENOENT gives "...process!2".
    EXPECT_EQ(StartErrorText({.kind = TFailureKind::NotStarted, .error = ENOENT}),
              "Error while creating convert process!2");
    // A subject of "stdout" names the pipe in capitals and puts " : " before the number.
    EXPECT_EQ(StartErrorText({.kind = TFailureKind::NotStarted, .subject = "stdout", .error = 24}),
              "Error on STDOUT pipe creation : 24");
}

TEST(BatchTexts, DetailsHaveOneEntryAFileWithFurtherLinesIndented) {
    // Each entry holds a name, a full path and a failure, and only the name is shown. The first
    // reason line follows "name: ", and each further line is indented four spaces. Entries are
    // joined by "\n", with none after the last. A name like "<b>bold.avi" passes through as it is,
    // so the text is plain and not markup.
    EXPECT_EQ(
        ReasonsText({{"two.avi",
                      "/in/two.avi",
                      {.kind = TFailureKind::NotMedia, .ffmpegLines = {"Invalid data"}}},
                     {"<b>bold.avi", "/in/<b>bold.avi", {.kind = TFailureKind::InputMissing}}}),
        "two.avi: It is not a media file FFmpeg can read, or it is damaged.\n"
        "    FFmpeg: Invalid data\n"
        "<b>bold.avi: The file does not exist.");
    // An empty list gives an empty string, not a lone newline.
    EXPECT_EQ(ReasonsText({}), "");
}

// What to know of a file that converted: our words for the note with its figures, FFmpeg's
// lines beneath; several notes of a file one after the other, one entry a file in the details.
TEST(BatchTexts, NotesOfFilesThatConverted) {
    using enum TNoteKind;
    // The table has the same shape as the failure cases, but holds notes: things to know about a
    // file that did convert.
    const struct {
        TNote note;
        const char* text;
    } cases[] = {
        {{.kind = WholeDespiteErrors, .ffmpegLines = {"Error while decoding stream #0:0"}},
         "FFmpeg could not decode some parts of the input (its exit status 69), yet the output "
         "holds the input's whole length.\nFFmpeg: Error while decoding stream #0:0"},
        {{.kind = ShorterThanHeader,
          .heldSec = 12,
          .promisedSec = 1956,
          .ffmpegLines = {"one", "two"}},
         "The file holds less than its header promises (00:12 of 32:36); all it holds was "
         "converted.\nFFmpeg: one\nFFmpeg: two"},
        {{.kind = DamageTold},
         "FFmpeg told of damage in the input; what it could decode was converted, to the end."},
        {{.kind = ApproximateSdr},
         "This FFmpeg lacks the zscale or tonemap filter: the HDR picture was turned into SDR by a "
         "simpler curve, and its colours may be off."},
    };
    // The note carries no exit status, so the 69 in the WholeDespiteErrors text is part of its
    // fixed words. ShorterThanHeader turns seconds into zero-padded minutes and seconds: 12
    // becomes "00:12", and 1956 (32*60+36) becomes "32:36".
    for (const auto& c : cases)
        EXPECT_EQ(NoteText(c.note), c.text);

    const std::vector<TFileNotes> files = {
        {"one.ogg", "/a/one.ogg", {{.kind = DamageTold}, {.kind = ApproximateSdr}}},
        {"two.aiff", "/a/two.aiff", {{.kind = DamageTold, .ffmpegLines = {"a line"}}}},
    };
    // Within one file's entry, a second note starts on an indented line, just like an FFmpeg line.
    // FFmpeg lines follow the note they belong to, and the next file starts a new unindented line.
    EXPECT_EQ(NotesText(files),
              "one.ogg: FFmpeg told of damage in the input; what it could decode was converted, to "
              "the end.\n    This FFmpeg lacks the zscale or tonemap filter: the HDR picture was "
              "turned into SDR by a simpler curve, and its colours may be off.\n"
              "two.aiff: FFmpeg told of damage in the input; what it could decode was converted, "
              "to the end.\n    FFmpeg: a line");
    // Names are kept in the given order and joined by ", " with no trailing separator. This
    // differs from FailedMessage, whose list carries its own.
    EXPECT_EQ(NotedMessage(files), "Converted, with notes in the details: one.ogg, two.aiff");
    // Empty input gives empty text from both NotedMessage and NotesText.
    EXPECT_EQ(NotedMessage({}), "");
    EXPECT_EQ(NotesText(std::vector<TFileNotes>{}), "");
}

TEST(BatchTexts, EndMessageSummaryAndWhyAwake) {
    // FailedMessage takes the failed list as the batch builds it, with each name followed by ", ".
    // It puts "file conversion failed." straight after the last separator. An empty list gives no
    // message at all.
    EXPECT_EQ(FailedMessage("two.avi, four.avi, "), "two.avi, four.avi, file conversion failed.");
    EXPECT_EQ(FailedMessage(""), "");
    // The failed part is left out when the count of failures is 0. "file" is singular only for
    // exactly 1, so 0 gives "files".
    EXPECT_EQ(SummaryText(3, 1), "3 files converted, 1 failed");
    EXPECT_EQ(SummaryText(1, 0), "1 file converted");
    EXPECT_EQ(SummaryText(0, 1), "0 files converted, 1 failed");
    // BatchWhy gives the reason for keeping the computer awake. It follows the same singular rule,
    // and it leaves out the count when its second argument is true.
    EXPECT_EQ(BatchWhy(4), "Converting 4 files");
    EXPECT_EQ(BatchWhy(1), "Converting 1 file");
    // Files still being found in folders: no count yet.
    EXPECT_EQ(BatchWhy(0, true), "Converting files");
}
