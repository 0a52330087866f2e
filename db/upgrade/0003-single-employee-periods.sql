-- Earlier builds ended the record of a period that runs of single employees paid at its first
-- run. The program now keeps such a record open until a later run finds the period complete,
-- and judges an open one by its employees as it stands: every record of single employees is
-- opened again, and the next run of a later period ends those that are complete. Run twice, it
-- changes nothing more.
UPDATE `hr0910`.`hr_sal_run`
SET `ended_at` = NULL
WHERE `whole_run` = 0
  AND `ended_at` IS NOT NULL;
