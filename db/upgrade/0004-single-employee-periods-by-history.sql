-- The record of a period that runs of single employees paid stays open until a run of a
-- later period of the company goes while every employee of the period has his salary of it:
-- that run ends it, and an ended record holds nothing again. Earlier builds kept these records
-- otherwise (ended at the period's first run, ended when its last employee was paid, or left
-- open when a leaver completed it before a later run went). Whichever build made the database,
-- and whichever text of step 3 it applied, each record is given what its history says:
-- - no run of a later period of the company followed it: open, for the program to judge by
--   who is paid of the period's employees;
-- - a run of a later period began once step 3 was applied: ended, since every build since
--   then refused a later month while an employee of the period lacked his salary of it;
-- - only runs from before step 3 followed it, when nothing held the later months: ended when
--   every employee of the period has his salary of it (those on the company's rolls who had
--   joined by its last day, an empty D.O.J counting as joined; one has it once a run of him
--   was made, whether or not it wrote a line), open otherwise.
-- Run twice, it changes nothing more.
UPDATE `hr0910`.`hr_sal_run` r
SET r.`ended_at` = IF(
    EXISTS (
        SELECT 1 FROM `hr0910`.`hr_sal_run` l
        WHERE l.`comp_code` = r.`comp_code` AND l.`emp_sal_date_from` > r.`emp_sal_date_to`
          AND l.`begun_at` >= (SELECT s.`applied_at` FROM `hr0910`.`hr_schema_step` s
                               WHERE s.`step_no` = 3))
    OR ((EXISTS (
             SELECT 1 FROM `hr0910`.`hr_sal_run` l
             WHERE l.`comp_code` = r.`comp_code` AND l.`emp_sal_date_from` > r.`emp_sal_date_to`)
         OR EXISTS (
             SELECT 1 FROM `hr0910`.`hr_emp_salary` p
             WHERE p.`comp_code` = r.`comp_code` AND p.`emp_sal_date_from` > r.`emp_sal_date_to`))
        AND NOT EXISTS (
            SELECT 1 FROM `hr0910`.`hr_employee` e
            WHERE e.`comp_code` = r.`comp_code` AND e.`emp_disable` = 0 AND e.`emp_flag` = 0
              AND (e.`emp_doj` IS NULL OR e.`emp_doj` <= r.`emp_sal_date_to`)
              AND NOT EXISTS (
                  SELECT 1 FROM `hr0910`.`hr_emp_salary` p
                  WHERE p.`emp_slno` = e.`emp_slno` AND p.`comp_code` = r.`comp_code`
                    AND p.`emp_sal_date_from` = r.`emp_sal_date_from`
                    AND p.`emp_sal_date_to` = r.`emp_sal_date_to`)
              AND NOT EXISTS (
                  SELECT 1 FROM `hr0910`.`hr_emp_sal_det` d
                  WHERE d.`emp_slno` = e.`emp_slno` AND d.`emp_comp_code` = r.`comp_code`
                    AND d.`emp_sal_date_from` = r.`emp_sal_date_from`
                    AND d.`emp_sal_date_to` = r.`emp_sal_date_to`))),
    COALESCE(r.`ended_at`, NOW()),
    NULL)
WHERE r.`whole_run` = 0;
